/*
 * Translates between Win32 attributes and what a native file system keeps. The kind comes from the
 * mode, read-only from the permission bits, and hidden, system and archive from a stored value
 * that SetFileAttributesW writes and GetFileAttributesExW reads back. Both calls examine a
 * symbolic link itself and use no stored values for it.
 */
#include "platform/win32/FileAttributes.h"

#include <fcntl.h>

#include "platform/win32/NativeFile.h"
#include "platform/win32/NativeTime.h"
#include "platform/win32/StoredValues.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

namespace {

constexpr DWORD StoredMask = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

FILETIME FileTimeOf(const statx_timestamp& time) {
    return ToFileTime(timespec{time.tv_sec, time.tv_nsec});
}

void AddStoredValues(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
    // The mask keeps a stored value from adding other bits, such as the directory attribute.
    data.dwFileAttributes |= static_cast<DWORD>(LoadValue(path, StoredAttributes).value_or(0) & StoredMask);
    if (const auto units = LoadValue(path, StoredCreationTime)) {
        data.ftCreationTime = MakeFileTime(*units);
    }
}

DWORD SetReadOnly(const std::string& path, mode_t mode, bool isReadOnly) {
    // Without this test, a user who does not own the file would be refused by chmod even when
    // nothing has to change.
    if (IsReadOnly(mode) == isReadOnly) {
        return ERROR_SUCCESS;
    }
    // Making a file writable adds the owner's bit alone: 0444 becomes 0644, and write permission
    // for others does not come back.
    const mode_t newMode = isReadOnly ? mode & ~WritePermissions : mode | S_IWUSR;
    return chmod(path.c_str(), newMode) == 0 ? ERROR_SUCCESS : LastNativeError();
}

}  // namespace

DWORD Platform::KindAttributes(int folder, const char* name, unsigned mode) {
    if (!S_ISLNK(mode)) {
        return S_ISDIR(mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    }
    struct stat target {};
    // Flags of 0 make fstatat follow the link. A dangling link fails here and stays a plain
    // reparse point, while a link to a folder gets 0x400 | 0x10 = 0x410.
    const bool leadsToFolder = fstatat(folder, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
    return FILE_ATTRIBUTE_REPARSE_POINT | (leadsToFolder ? FILE_ATTRIBUTE_DIRECTORY : 0);
}

BOOL GetFileAttributesExW(const wchar_t* path, GET_FILEEX_INFO_LEVELS /*level*/, WIN32_FILE_ATTRIBUTE_DATA* data) {
    return PathCall(path, [&](const std::string& native) {
        struct statx status {};
        if (statx(AT_FDCWD, native.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
            return LastNativeError(native);
        }
        data->dwFileAttributes = KindAttributes(AT_FDCWD, native.c_str(), status.stx_mode) |
                                 (IsReadOnly(status.stx_mode) ? FILE_ATTRIBUTE_READONLY : 0);
        // Not every file system records a birth time, so stx_mask is asked and the modification
        // time stands in. A stored creation time replaces either one below.
        data->ftCreationTime = FileTimeOf((status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime);
        data->ftLastAccessTime = FileTimeOf(status.stx_atime);
        data->ftLastWriteTime = FileTimeOf(status.stx_mtime);
        if (!S_ISLNK(status.stx_mode)) {
            AddStoredValues(native, *data);
        }
        // NORMAL is given only when no other attribute is, so this test must follow all the steps
        // that add one.
        if (data->dwFileAttributes == 0) {
            data->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
        }
        return ERROR_SUCCESS;
    });
}

BOOL SetFileAttributesW(const wchar_t* path, DWORD attributes) {
    return PathCall(path, [&](const std::string& native) {
        struct stat status {};
        if (lstat(native.c_str(), &status) != 0) {
            return LastNativeError(native);
        }
        const bool isReadOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
        const DWORD stored = attributes & StoredMask;
        if (S_ISLNK(status.st_mode)) {
            return isReadOnly || stored != 0 ? ERROR_NOT_SUPPORTED : ERROR_SUCCESS;
        }
        // With no attribute to keep, no value is passed instead of 0, since AddStoredValues takes
        // a missing value for 0. An error here leaves the permissions untouched.
        const DWORD error = StoreValue(native, StoredAttributes, stored != 0 ? std::optional(stored) : std::nullopt);
        return error != ERROR_SUCCESS ? error : SetReadOnly(native, status.st_mode, isReadOnly);
    });
}
