/*
 * Keeps the list of mounted drives and translates between drive names and native folders. Lookups
 * by name try the mounted drives first and fall back to the native drive, which is not in the
 * list. FindReadyDrive adds the checks for use, and TakeDrive goes the other way, from a native
 * path to a drive.
 */
#include "platform/win32/DriveTable.h"

#include <forward_list>

#include "platform/win32/CaseMapping.h"
#include "platform/win32/Errors.h"
#include "platform/win32/PathSyntax.h"
#include "platform/win32/Steering.h"

using Platform::Drive;
using Platform::MountedDrive;

namespace {

// The latest first: it hides an earlier one of the same name.
std::forward_list<MountedDrive> drives;

MountedDrive& NativeDrive() {
    static MountedDrive drive{{}, std::wstring(Platform::NativeDriveName)};
    return drive;
}

bool IsNamed(const MountedDrive& drive, std::wstring_view name) {
    return Platform::CompareIgnoringCase(drive.name, name) == 0;
}

// The slash test keeps "/mnt/a" from holding "/mnt/ab". The native root's empty folder holds any
// absolute path.
bool Holds(std::string_view folder, std::string_view path) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

MountedDrive* Platform::FindDrive(std::wstring_view name) {
    for (MountedDrive& drive : drives) {
        if (IsNamed(drive, name)) {
            return &drive;
        }
    }
    return IsNamed(NativeDrive(), name) ? &NativeDrive() : nullptr;
}

DWORD Platform::FindReadyDrive(std::wstring_view name, MountedDrive*& drive) {
    drive = FindDrive(name);
    if (drive == nullptr) {
        return name.starts_with(L'\\') ? ERROR_BAD_NETPATH : ERROR_INVALID_DRIVE;
    }
    if (!drive->hasMedium) {
        return ERROR_NOT_READY;
    }
    if (drive->isLocked) {
        return ERROR_ACCESS_DENIED;
    }
    // Tested first, so that threads do not fight over the flag's cache line.
    if (!drive->isMounted) {
        drive->isMounted = true;
    }
    return ERROR_SUCCESS;
}

const Drive* Platform::DriveOf(std::wstring_view win32Path) {
    const std::wstring name = ParsePath(win32Path).drive;
    return FindDrive(name.empty() ? NativeDriveName : name);
}

std::wstring_view Platform::TakeDrive(std::string_view& nativePath) {
    const MountedDrive* innermost = &NativeDrive();
    for (const MountedDrive& drive : drives) {
        // The longest folder wins, and a drive hidden by a later one of its name is passed over,
        // since its name would lead elsewhere. With a drive on "/mnt/a", the path "/mnt/a/x"
        // leaves "/x".
        if (drive.folder.size() > innermost->folder.size() && Holds(drive.folder, nativePath) &&
            FindDrive(drive.name) == &drive) {
            innermost = &drive;
        }
    }
    nativePath.remove_prefix(innermost->folder.size());
    return innermost->name;
}

Steering::Change Steering::MountDrive(std::wstring name, Drive drive) {
    MountedDrive& mounted = drives.emplace_front();
    static_cast<Drive&>(mounted) = std::move(drive);
    mounted.name = std::move(name);
    // List nodes do not move, so the reference stays good while others are mounted. Removal goes
    // by address, because two drives may share a name.
    return Change([&mounted] { drives.remove_if([&](const MountedDrive& other) { return &other == &mounted; }); });
}

bool Steering::DriveIsMounted(const std::wstring& name) {
    return Platform::FindDrive(name)->isMounted;
}
