/*
 * Reads a volume's properties from the system once, on construction, and orders volumes by
 * identity so that they can be map keys. Equality and order share one tuple of references, so they
 * agree on which fields count.
 */
#include "filesystem/Windows/VolumeInfo.h"

#include <tuple>

#include "base/LetterCase.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/Win32Error.h"

namespace FileSystem {
namespace {

constexpr DWORD VolumeNameSize = 256;
constexpr DWORD FileSystemNameSize = 16;

auto IdentityOf(const VolumeInfo& info) {
    return std::tie(info.rootPath, info.volumeName, info.serialNumber);
}

}  // namespace

VolumeInfo::VolumeInfo(const std::wstring& root) : rootPath(Utf16ToLower(root)) {
    wchar_t name[VolumeNameSize] = {};
    wchar_t fileSystem[FileSystemNameSize] = {};
    if (!FileSystem_Win32::GetAPI().GetVolumeInformationW(rootPath.c_str(), name, VolumeNameSize, &serialNumber,
                                                          &maxComponentLength, &fileSystemFlags, fileSystem,
                                                          FileSystemNameSize)) {
        // Fetched first, because building the FilePath could overwrite the thread's last error.
        const DWORD error = GetLastError();
        ThrowWin32Error(error, FilePath(root));
    }
    volumeName = name;
    fileSystemName = fileSystem;
}

bool VolumeInfo::operator==(const VolumeInfo& other) const {
    return IdentityOf(*this) == IdentityOf(other);
}

bool VolumeInfo::operator<(const VolumeInfo& other) const {
    return std::is_lt(IdentityOf(*this) <=> IdentityOf(other));
}

}  // namespace FileSystem
