#pragma once

#include <string>

#include "platform/win32/Types.h"

namespace FileSystem {

/// What the system says about a volume. Root, name and serial number are its identity, so a new label or another
/// medium makes another volume.
struct VolumeInfo {
    /// Throws FileException, naming `root`, when the volume cannot be read.
    explicit VolumeInfo(const std::wstring& root);

    bool operator==(const VolumeInfo& other) const;
    bool operator<(const VolumeInfo& other) const;

    DWORD fileSystemFlags = 0;
    DWORD maxComponentLength = 0;
    DWORD serialNumber = 0;
    std::wstring volumeName;
    std::wstring rootPath;  ///< in lower case
    std::wstring fileSystemName;
};

}  // namespace FileSystem
