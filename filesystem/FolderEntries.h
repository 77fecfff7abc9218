// The view of a folder that the searches and the tree copy walk by.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "filesystem/FileSpec.h"
#include "filesystem/Windows/FileSpecChildren.h"

namespace FileSystem {

struct FolderEntry {
    FilePath name;
    bool isFolder;  ///< also true of a link that leads to one
    bool isLink;
    std::wstring_view listedName = {};  ///< the name as a Win32 listing gives it, for as long as the visit lasts

    /// A link is never entered: it may lead out of the tree, or round in a circle.
    bool CanBeEntered() const { return isFolder && !isLink; }
};

/// Makes the specs of one folder's entries, each the folder's GetChild of its name, at less cost than that for a Win32
/// folder. For the names of one listing.
class ChildSpecs {
public:
    explicit ChildSpecs(const FileSpec& folder);

    FileSpec Of(const FolderEntry& entry);

private:
    FileSpec m_folder;
    std::optional<FileSpec_Win32::Children> m_win32;
};

/// Visits the entries in listing order. It is much cheaper than FolderSpec::Iterator, because it neither makes a file
/// spec for each entry nor asks the disk about it. The listing is closed when it returns.
void ForEachEntry(const FileSpec& folder, const std::function<void(const FolderEntry&)>& visit);

}  // namespace FileSystem
