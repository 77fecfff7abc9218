// Making, removing and renaming the entries of folders. A symbolic link is removed or renamed itself.
#pragma once

#include "platform/win32/File.h"

/// A folder made directly in the temporary path is private to the user.
BOOL CreateDirectoryW(const wchar_t* path, SECURITY_ATTRIBUTES* security);

/// The same, but others get the permissions that they have on the template, and at no moment more. The new folder's
/// owner gets them all, in order to fill it. No attribute is copied.
BOOL CreateDirectoryExW(const wchar_t* templatePath, const wchar_t* path, SECURITY_ATTRIBUTES* security);

/// Both refuse what is read-only or in use.
BOOL RemoveDirectoryW(const wchar_t* path);
BOOL DeleteFileW(const wchar_t* path);

/// Never replaces an existing name, and fails with ERROR_NOT_SAME_DEVICE between drives or file systems.
BOOL MoveFileW(const wchar_t* existingPath, const wchar_t* newPath);
