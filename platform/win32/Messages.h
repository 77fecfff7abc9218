// The texts of error codes. A message module is a table of such texts: loading one runs no code.
#pragma once

#include <cstdarg>

#include "platform/win32/Types.h"

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x0100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x0200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x0800;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;
inline constexpr DWORD LANG_USER_DEFAULT = 0x0400;
inline constexpr DWORD DONT_RESOLVE_DLL_REFERENCES = 1;

/// Each gives the module of that name, in any case, or null.
HMODULE LoadLibraryW(const wchar_t* name);
HMODULE LoadLibraryExW(const wchar_t* name, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);

/// Looks `code` up in the module, then in the system's table, as far as `flags` ask for them. Returns the length of the
/// text, which is English and ends in CR LF, or 0 with `*text` unchanged. FORMAT_MESSAGE_ALLOCATE_BUFFER is required:
/// the caller frees `*text` with LocalFree.
DWORD FormatMessageW(DWORD flags, HMODULE module, DWORD code, DWORD language, wchar_t** text, DWORD size,
                     std::va_list* arguments);
void* LocalFree(void* memory);

/// What can be said of any HRESULT without a table. Never null, and not to be freed.
const wchar_t* DXGetErrorDescriptionW(HRESULT result);
