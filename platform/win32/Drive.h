#pragma once

#include <string>

#include "platform/win32/Types.h"

inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;

namespace Platform {

/// What a drive letter or a share stands for.
struct Drive {
    std::string folder;  ///< absolute, free of links, and without a final slash; so empty for the native root
    std::wstring label = {};
    DWORD serial = 0;
    std::wstring fileSystemName = L"POSIX";
    UINT type = DRIVE_FIXED;
    bool hasMedium = true;
};

}  // namespace Platform
