// Where the file calls bend this system's rules to those of Win32.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <string>

#include "platform/win32/Descriptor.h"
#include "platform/win32/Errors.h"

namespace Platform {

inline constexpr mode_t WritePermissions = S_IWUSR | S_IWGRP | S_IWOTH;

constexpr bool IsReadOnly(mode_t mode) {
    return (mode & WritePermissions) == 0;
}

/// Of the paths that ToNativePath makes, only the root of a drive ends in a slash.
inline bool IsDriveRoot(const std::string& path) {
    return path.ends_with('/');
}

std::string FolderOf(const std::string& path);

/// A path to the open file, wherever it has been moved since.
std::string PathOf(const Descriptor& file);

/// The absolute path of an existing file, free of links; the result is 0 or a Win32 error.
DWORD ResolveLinks(const std::string& path, std::string& resolved);

/// The error for the call that has just set errno.
DWORD LastNativeError();

/// The same for a call on a path: a missing folder on the way is told from a missing last name.
DWORD LastNativeError(const std::string& path);

/// Lends its owner the write permission on a read-only file or folder. Does nothing to any other.
class WriteGrant {
public:
    explicit WriteGrant(const std::string& path);
    WriteGrant(const WriteGrant&) = delete;
    WriteGrant& operator=(const WriteGrant&) = delete;

    /// Leaves errno as it was.
    ~WriteGrant();

private:
    std::unique_lock<std::recursive_mutex> m_turn;
    Descriptor m_file;
    mode_t m_mode = 0;
};

/// Runs `act`, which returns false with errno set, and once more when it lacked the write permission on `paths`. In
/// Win32, being read-only guards neither the attributes of a file nor the entries of a folder.
template <typename Act, typename... Paths>
bool DespiteReadOnly(Act act, const Paths&... paths) {
    if (act()) {
        return true;
    }
    if (errno != EACCES) {
        return false;
    }
    const WriteGrant grants[] = {WriteGrant(paths)...};
    return act();
}

}  // namespace Platform
