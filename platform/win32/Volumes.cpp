/*
 * Answers questions about drives from two sources: statvfs gives the live sizes and limits of the
 * host's file system, and the drive table gives what the host cannot, such as serial, label and
 * type. The calls that take a path to statvfs run as a callback inside PathCall, which hands them
 * the native path; those on a handle run inside HandleCall. Each callback returns an error code,
 * with ERROR_SUCCESS for none.
 */
#include "platform/win32/Volumes.h"

#include <sys/statvfs.h>

#include "platform/win32/HandleTable.h"
#include "platform/win32/NativeFile.h"

using namespace Platform;

namespace {

DWORD Examine(const std::string& folder, struct statvfs& status) {
    // A signal can interrupt statvfs, so it is called again for as long as it fails with EINTR.
    return TEMP_FAILURE_RETRY(statvfs(folder.c_str(), &status)) == 0 ? ERROR_SUCCESS : LastNativeError(folder);
}

void CopyOut(std::uint64_t count, std::uint64_t* target) {
    if (target != nullptr) {
        *target = count;
    }
}

}  // namespace

BOOL GetVolumeInformationW(const wchar_t* root, wchar_t* label, DWORD labelSize, DWORD* serial,
                           DWORD* maxComponentLength, DWORD* flags, wchar_t* fileSystemName, DWORD fileSystemNameSize) {
    return PathCall(root, [&](const std::string& folder) {
        struct statvfs status {};
        if (const DWORD error = Examine(folder, status)) {
            return error;
        }
        const Drive& drive = *DriveOf(root);
        *serial = drive.serial;
        *maxComponentLength = static_cast<DWORD>(status.f_namemax);
        *flags = (status.f_flag & ST_RDONLY) != 0 ? FILE_READ_ONLY_VOLUME : 0;
        // The label is copied first, so when only the second buffer is too small, the label and
        // the three numbers have already been written.
        return CopyText(drive.label, label, labelSize) &&
                       CopyText(drive.fileSystemName, fileSystemName, fileSystemNameSize)
                   ? ERROR_SUCCESS
                   : ERROR_INSUFFICIENT_BUFFER;
    });
}

BOOL GetDiskFreeSpaceExW(const wchar_t* folder, std::uint64_t* available, std::uint64_t* total, std::uint64_t* free) {
    return PathCall(folder, [&](const std::string& native) {
        struct statvfs status {};
        if (const DWORD error = Examine(native, status)) {
            return error;
        }
        // Blocks are counted in units of f_frsize: 1000 blocks of 4096 bytes give 4096000. The
        // count in f_bavail leaves out blocks reserved for privileged users, which f_bfree
        // includes.
        CopyOut(status.f_bavail * status.f_frsize, available);
        CopyOut(status.f_blocks * status.f_frsize, total);
        CopyOut(status.f_bfree * status.f_frsize, free);
        return ERROR_SUCCESS;
    });
}

UINT GetDriveTypeW(const wchar_t* root) {
    const Drive* const drive = DriveOf(root);
    return drive != nullptr ? drive->type : DRIVE_NO_ROOT_DIR;
}

BOOL DeviceIoControl(HANDLE handle, DWORD code, void* /*input*/, DWORD /*inputSize*/, void* /*output*/,
                     DWORD /*outputSize*/, DWORD* countReturned, OVERLAPPED* /*overlapped*/) {
    *countReturned = 0;
    return HandleCall(handle, GENERIC_READ, [&](OpenFile& drive) {
        switch (code) {
        case FSCTL_LOCK_VOLUME: return drive.LockDrive();
        case FSCTL_DISMOUNT_VOLUME: return drive.DismountDrive();
        default: return ERROR_NOT_SUPPORTED;
        }
    });
}
