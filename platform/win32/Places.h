// Where the process stands, keeps temporary files and was loaded from. Each function that fills a buffer returns the
// text's length, or the size that it needs when the buffer is too small, or 0 after a failure.
#pragma once

#include "platform/win32/Errors.h"

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer);
BOOL SetCurrentDirectoryW(const wchar_t* path);

/// Looks at no file. `filePart` must be null.
DWORD GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* buffer, wchar_t** filePart);

/// TMPDIR, or else /tmp, with a final backslash.
DWORD GetTempPathW(DWORD size, wchar_t* buffer);

/// A module is an address inside the program or a loaded library. Null is the program.
DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size);

namespace Platform {

const char* NativeTemporaryPath();

}  // namespace Platform
