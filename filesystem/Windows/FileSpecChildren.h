// The children of one folder, made many at a time.
#pragma once

#include <optional>
#include <string_view>

#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"

namespace FileSystem {

/// Gives for each name what the folder's GetChild gives, failures included, at less cost: the volume is read for the
/// first child only, and a plain name is appended to the folder's path, which is already in its final form. For the
/// names of one listing, during which the volume is taken to stay as it was.
class FileSpec_Win32::Children {
public:
    explicit Children(RefPointer<FileSpec_Win32> folder) : m_folder(std::move(folder)) {}

    /// `wideName` is the same name in UTF-16, or empty. A name that is not plain is made from the whole path.
    RefPointer<FileSpec_IF> Get(const FilePath& name, std::wstring_view wideName);

private:
    struct VolumeCheck {
        DWORD maxComponentLength;
        std::size_t longestInFolder;  ///< the longest component of the folder's path
        bool isTheFoldersVolume;
    };

    RefPointer<FileSpec_Win32> m_folder;
    std::optional<VolumeCheck> m_volume;
};

}  // namespace FileSystem
