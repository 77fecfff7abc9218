// Searching a folder tree. No link inside it is entered. A result has a folder's own matches in listing order, and
// then those of each sub-folder in turn. Patterns are those of FilePath::MatchWildcard.
#pragma once

#include <vector>

#include "filesystem/FileSpec.h"

namespace FileSystem {

/// When it is not recursive, it returns the folders that match too.
std::vector<FileSpec> FindFiles(const FileSpec& folder, const FilePath& pattern, bool recursive);

/// Does not look inside a folder that matches.
std::vector<FileSpec> FindFolders(const FileSpec& folder, const FilePath& pattern, bool recursive);

/// The sum of the files' sizes. A link counts nothing.
std::uint64_t GetFolderSize(const FileSpec& folder, bool recursive);

}  // namespace FileSystem
