/*
 * Answers questions about one volume and dismounts removable media. The name and the file size
 * limit come from fields recorded earlier, while free space and drive type are asked of Windows on
 * each call, through rootPath. IsPresent ties the two together by reading the identity again and
 * comparing it with the recorded one.
 */
#include "filesystem/Windows/FileSystem_Volume_Win32.h"

#include <limits>

#include "DrevanVelkor/DrevanException.h"
#include "base/Encodings.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/AutoHandle.h"
#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"
#include "filesystem/Windows/Win32Error.h"

using FileSystem_Win32::AutoHandle;
using FileSystem_Win32::GetAPI;

namespace FileSystem {
namespace {

constexpr const char* Source = R"(.\Windows\FileSystem_Volume_Win32)";
constexpr int CannotBeEjectedLine = 137;

constexpr std::uint64_t MaxFatFileSize = 0xFFFFFFFF;
constexpr std::uint64_t MaxNtfsFileSize = 0xFFFFFFFFFFFF0000;

}  // namespace

// Passing self ties the root's spec to this volume object, so making it fails if another medium is
// now in the drive.
RefPointer<FileSpec_IF> Volume_Win32::GetRoot(RefPointer<Volume_IF> self) const {
    return RefPointer<FileSpec_IF>(CreateFileSpecImpl(FilePath(rootPath), std::move(self)));
}

std::uint64_t Volume_Win32::GetFreeSpace() const {
    std::uint64_t available = 0;
    // This value is what the calling user may still use, which a quota can make smaller than the
    // free space of the disk.
    Check(GetAPI().GetDiskFreeSpaceExW(rootPath.c_str(), &available, nullptr, nullptr));
    return available;
}

// Names are compared exactly, and any other one, such as exFAT, gives the largest 64-bit number,
// which amounts to no limit.
std::uint64_t Volume_Win32::GetMaxFileSize() const {
    if (fileSystemName == L"FAT16" || fileSystemName == L"FAT32") {
        return MaxFatFileSize;
    }
    return fileSystemName == L"NTFS" ? MaxNtfsFileSize : std::numeric_limits<std::uint64_t>::max();
}

Utf8String Volume_Win32::GetName() const {
    return Utf16ToUtf8(volumeName);
}

// Volumes that are not removable count as present without a look at the disk. For the rest, a
// different medium in the same drive gives false, and so does any failure to read the identity.
bool Volume_Win32::IsPresent() const {
    if (!IsRemovable()) {
        return true;
    }
    try {
        return VolumeInfo(rootPath) == *this;
    } catch (const std::exception&) {
        return false;
    }
}

bool Volume_Win32::IsRemote() const {
    return GetDriveType() == DRIVE_REMOTE;
}

bool Volume_Win32::IsRemovable() const {
    const UINT type = GetDriveType();
    return type == DRIVE_CDROM || type == DRIVE_REMOVABLE;
}

void Volume_Win32::Eject() {
    // A share has a backslash as its second character, not a colon, and no drive device to open.
    if (!IsRemovable() || rootPath[1] != L':') {
        throw DrevanException(Source, CannotBeEjectedLine);
    }
    const std::wstring name = LR"(\\.\)" + rootPath.substr(0, 2);
    const DWORD access = GetDriveType() == DRIVE_CDROM ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const AutoHandle device(GetAPI().CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr));
    Check(device.Get() != INVALID_HANDLE_VALUE);
    // The order is needed: the lock fails while others have files open on the volume, and the
    // exception then prevents the dismount. Both requests use one handle because the lock belongs
    // to it.
    for (const DWORD request : {FSCTL_LOCK_VOLUME, FSCTL_DISMOUNT_VOLUME}) {
        DWORD countReturned = 0;
        Check(DeviceIoControl(device.Get(), request, nullptr, 0, nullptr, 0, &countReturned, nullptr));
    }
}

UINT Volume_Win32::GetDriveType() const {
    return GetAPI().GetDriveTypeW(rootPath.c_str());
}

void Volume_Win32::Check(bool succeeded) const {
    if (!succeeded) {
        // Read first, since building the path for the exception could change it.
        const DWORD error = GetLastError();
        ThrowWin32Error(error, FilePath(rootPath));
    }
}

}  // namespace FileSystem
