#include "platform/win32/DriveTable.h"

#include <algorithm>
#include <cwctype>
#include <forward_list>

#include "platform/win32/Errors.h"
#include "platform/win32/Steering.h"

using Platform::Drive;

namespace {

struct Mount {
    std::wstring name;
    Drive drive;
};

// The latest first: it hides an earlier one of the same name.
std::forward_list<Mount> mounts;

const Drive& NativeDrive() {
    static const Drive drive;
    return drive;
}

bool IsSameName(std::wstring_view left, std::wstring_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](wchar_t a, wchar_t b) { return a == b || std::towlower(a) == std::towlower(b); });
}

bool Holds(std::string_view folder, std::string_view path) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

const Drive* Platform::FindDrive(std::wstring_view name) {
    for (const Mount& mount : mounts) {
        if (IsSameName(mount.name, name)) {
            return &mount.drive;
        }
    }
    return IsSameName(name, NativeDriveName) ? &NativeDrive() : nullptr;
}

DWORD Platform::FindReadyDrive(std::wstring_view name, const Drive*& drive) {
    drive = FindDrive(name);
    if (drive == nullptr) {
        return name.starts_with(L'\\') ? ERROR_BAD_NETPATH : ERROR_PATH_NOT_FOUND;
    }
    return drive->hasMedium ? ERROR_SUCCESS : ERROR_NOT_READY;
}

std::wstring_view Platform::TakeDrive(std::string_view& nativePath) {
    std::wstring_view name = NativeDriveName;
    std::size_t length = 0;
    for (const Mount& mount : mounts) {
        const std::string& folder = mount.drive.folder;
        if (folder.size() > length && Holds(folder, nativePath) && FindDrive(mount.name) == &mount.drive) {
            name = mount.name;
            length = folder.size();
        }
    }
    nativePath.remove_prefix(length);
    return name;
}

Steering::Change Steering::MountDrive(std::wstring name, Drive drive) {
    const Mount* const mount = &mounts.emplace_front(Mount{std::move(name), std::move(drive)});
    return Change([mount] { mounts.remove_if([&](const Mount& other) { return &other == mount; }); });
}
