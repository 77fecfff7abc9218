// The attributes and times of a file or folder. A symbolic link has its own, and is a folder when it leads to one.
#pragma once

#include "platform/win32/Errors.h"
#include "platform/win32/SystemTime.h"

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard };

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
};

BOOL GetFileAttributesExW(const wchar_t* path, GET_FILEEX_INFO_LEVELS level, WIN32_FILE_ATTRIBUTE_DATA* data);

/// Sets read-only, hidden, system and archive, and ignores the rest. A symbolic link can keep none of them.
BOOL SetFileAttributesW(const wchar_t* path, DWORD attributes);

namespace Platform {

/// The directory and reparse-point attributes of the entry `name` of an open folder, given the entry's own mode.
DWORD KindAttributes(int folder, const char* name, unsigned mode);

}  // namespace Platform
