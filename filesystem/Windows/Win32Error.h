#pragma once

#include "DrevanVelkor/FilePath.h"
#include "platform/win32/Errors.h"

namespace FileSystem {

/// Throws the FileException for a Win32 error number or an HRESULT, with the system's own exception as its cause. An
/// error for which the file system has no text takes its code and message from that cause.
[[noreturn]] void ThrowWin32Error(DWORD error, const FilePath& path);

}  // namespace FileSystem
