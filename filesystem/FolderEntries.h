// The view of a folder that the searches and the tree copy walk by.
#pragma once

#include <functional>

#include "filesystem/FileSpec.h"

namespace FileSystem {

struct FolderEntry {
    FilePath name;
    bool isFolder;  ///< also true of a link that leads to one
    bool isLink;

    /// A link is never entered: it may lead out of the tree, or round in a circle.
    bool CanBeEntered() const { return isFolder && !isLink; }
};

/// Visits the entries in listing order. It is much cheaper than FolderSpec::Iterator, because it neither makes a file
/// spec for each entry nor asks the disk about it. The listing is closed when it returns.
void ForEachEntry(const FileSpec& folder, const std::function<void(const FolderEntry&)>& visit);

}  // namespace FileSystem
