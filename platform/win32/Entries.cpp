/*
 * Makes, removes and renames folder entries through the native file system. Each public function
 * converts its path in PathCall and hands the native one to a helper that returns an error number.
 * Removing and renaming share CheckIsFree, which must come before the change. The changes
 * themselves run inside DespiteReadOnly, which is told the folders that they write to.
 */
#include "platform/win32/Entries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/win32/DriveTable.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/Places.h"
#include "platform/win32/Sharing.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

namespace {

// Device and inode identify the folder, so another spelling of the temporary path, or a link to
// it, is recognized too.
bool IsTemporaryPath(const std::string& folder) {
    struct stat given {};
    struct stat temporary {};
    return stat(folder.c_str(), &given) == 0 && stat(NativeTemporaryPath(), &temporary) == 0 &&
           given.st_dev == temporary.st_dev && given.st_ino == temporary.st_ino;
}

DWORD MakeFolder(const std::string& path, mode_t mode) {
    const auto create = [&] { return mkdir(path.c_str(), mode) == 0; };
    return DespiteReadOnly(create, FolderOf(path)) ? ERROR_SUCCESS : LastNativeError(path);
}

/// The permissions that a new folder at `path` may have.
mode_t AllowedPermissions(const std::string& path) {
    return IsTemporaryPath(FolderOf(path)) ? S_IRWXU : ACCESSPERMS;
}

/// Gives a new folder what the umask took from it. A failure is ignored: it only leaves the folder more private.
void GrantPermissions(const std::string& path, mode_t mode) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (struct stat status{}; folder && fstat(folder.Get(), &status) == 0) {
        // Bits are only added, so one that the new folder took from its parent, such as
        // set-group-ID, survives. With umask 077 and mode 0755, mkdir leaves 0700 and this
        // restores 0755.
        fchmod(folder.Get(), status.st_mode | mode);
    }
}

/// Examines an entry that is to lose its name.
DWORD CheckIsFree(const std::string& path, struct stat& status) {
    if (lstat(path.c_str(), &status) != 0) {
        return LastNativeError(path);
    }
    if (IsDriveRoot(path)) {
        return ERROR_ACCESS_DENIED;
    }
    return IsInUse(status) ? ERROR_SHARING_VIOLATION : ERROR_SUCCESS;
}

DWORD Remove(const std::string& path, bool asFolder) {
    struct stat status {};
    if (const DWORD error = CheckIsFree(path, status)) {
        return error;
    }
    // POSIX asks only for write permission on the parent folder to remove a name, so the entry's
    // own protection has to be tested here.
    if (IsReadOnly(status.st_mode)) {
        return ERROR_ACCESS_DENIED;
    }
    // rmdir refuses a symbolic link, even one to a folder, so a link is unlinked. Without the flag
    // a real folder is refused, which keeps DeleteFileW from removing one.
    const int flags = asFolder && !S_ISLNK(status.st_mode) ? AT_REMOVEDIR : 0;
    const auto remove = [&] { return unlinkat(AT_FDCWD, path.c_str(), flags) == 0; };
    return DespiteReadOnly(remove, FolderOf(path)) ? ERROR_SUCCESS : LastNativeError();
}

DWORD Rename(const std::string& from, const std::string& to, bool isFolder) {
    // The kernel tests for an existing name and renames in one step, so a name that appears
    // meanwhile is not replaced.
    const auto rename = [&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0; };
    // A folder that changes its parent is written to itself, for its "..".
    const bool renamed = isFolder ? DespiteReadOnly(rename, FolderOf(from), FolderOf(to), from)
                                  : DespiteReadOnly(rename, FolderOf(from), FolderOf(to));
    return renamed ? ERROR_SUCCESS : LastNativeError(to);
}

}  // namespace

BOOL CreateDirectoryW(const wchar_t* path, SECURITY_ATTRIBUTES* /*security*/) {
    return PathCall(path, [](const std::string& native) { return MakeFolder(native, AllowedPermissions(native)); });
}

BOOL CreateDirectoryExW(const wchar_t* templatePath, const wchar_t* path, SECURITY_ATTRIBUTES* /*security*/) {
    return PathCall(templatePath, [&](const std::string& model) {
        struct stat status {};
        if (stat(model.c_str(), &status) != 0) {
            return LastNativeError(model);
        }
        std::string native;
        if (const DWORD error = ToNativePath(path, native)) {
            return error;
        }
        // The template's bits are cut to what the place allows, and the owner's are added. A
        // template of 0755 gives 0755 in an ordinary folder but 0700 in the temporary one, and
        // 0050 gives 0750. Set-user-ID and set-group-ID are not taken over.
        const mode_t mode = (status.st_mode & (AllowedPermissions(native) | S_ISVTX)) | S_IRWXU;
        const DWORD error = MakeFolder(native, mode);
        // Only for a folder made just now. One that already existed keeps its permissions.
        if (error == ERROR_SUCCESS) {
            GrantPermissions(native, mode);
        }
        return error;
    });
}

BOOL RemoveDirectoryW(const wchar_t* path) {
    return PathCall(path, [](const std::string& native) { return Remove(native, true); });
}

BOOL DeleteFileW(const wchar_t* path) {
    return PathCall(path, [](const std::string& native) { return Remove(native, false); });
}

BOOL MoveFileW(const wchar_t* existingPath, const wchar_t* newPath) {
    return PathCall(existingPath, [&](const std::string& from) {
        struct stat status {};
        if (const DWORD error = CheckIsFree(from, status)) {
            return error;
        }
        std::string to;
        if (const DWORD error = ToNativePath(newPath, to)) {
            return error;
        }
        // The drives are compared as Win32 sees them, so a move between two of them is refused
        // even when both lie on one native file system.
        return DriveOf(existingPath) == DriveOf(newPath) ? Rename(from, to, S_ISDIR(status.st_mode))
                                                         : ERROR_NOT_SAME_DEVICE;
    });
}
