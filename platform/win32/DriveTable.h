// The drives and shares of this process. C: is the native root; only tests mount others, so reading takes no lock.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/win32/Drive.h"

namespace Platform {

inline constexpr std::wstring_view NativeDriveName = L"C:";

struct MountedDrive : Drive {
    std::wstring name;
    std::atomic<bool> isLocked = false;
    std::atomic<bool> isMounted = true;
};

/// The drive named "X:" or "\\server\share", in any case, or null.
MountedDrive* FindDrive(std::wstring_view name);

/// The same for a drive that is about to be used: 0, or the error for one that is missing, empty or locked.
DWORD FindReadyDrive(std::wstring_view name, MountedDrive*& drive);

/// The drive that a path names, C: when it names none, or null.
const Drive* DriveOf(std::wstring_view win32Path);

/// Removes from an absolute native path the folder of the innermost drive that holds it, and returns that drive's name.
std::wstring_view TakeDrive(std::string_view& nativePath);

}  // namespace Platform
