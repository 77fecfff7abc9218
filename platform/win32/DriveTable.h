// The drives and shares of this process. C: is the native root; only tests mount others, so reading takes no lock.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/Drive.h"

namespace Platform {

inline constexpr std::wstring_view NativeDriveName = L"C:";

/// The drive named "X:" or "\\server\share", in any case, or null.
const Drive* FindDrive(std::wstring_view name);

/// The same for a drive that is about to be used: 0, or the error for one that is missing or has no medium.
DWORD FindReadyDrive(std::wstring_view name, const Drive*& drive);

/// Removes from an absolute native path the folder of the innermost drive that holds it, and returns that drive's name.
std::wstring_view TakeDrive(std::string_view& nativePath);

}  // namespace Platform
