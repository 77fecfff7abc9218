// Between Win32 paths and the paths of this system.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/Errors.h"

namespace Platform {

/// The native path that a native or Win32 path names; the result is 0 or a Win32 error. The disk is not looked at. A
/// path without a drive keeps its dots and may stay relative; one with a drive or share never leads above its root.
DWORD ToNativePath(std::wstring_view win32Path, std::string& nativePath);

/// The Win32 path of an absolute native one, on the innermost drive that holds it.
std::wstring ToWin32Path(std::string_view nativePath);

/// The Win32 path of a native one that starts at the folder of the given drive.
std::wstring ToWin32Path(std::wstring_view drive, std::string_view nativePath);

/// The absolute form of a Win32 path, with backslashes and without dots; the result is 0 or a Win32 error.
DWORD ToFullPath(std::wstring_view win32Path, std::wstring& fullPath);

}  // namespace Platform
