#include "filesystem/Searching.h"

#include "filesystem/FolderEntries.h"
#include "filesystem/FolderSpec.h"

namespace FileSystem {
namespace {

struct Search {
    const FilePath& pattern;
    bool recursive;
    std::function<bool(const FolderEntry&)> isCandidate;
    std::vector<FileSpec> found = {};

    void LookInto(const FileSpec& folder) {
        const bool caseSensitive = folder.GetVolume().IsCaseSensitive();
        std::vector<FolderSpec> subFolders;
        ForEachEntry(folder, [&](const FolderEntry& entry) {
            if (isCandidate(entry) && entry.name.MatchWildcard(pattern, caseSensitive)) {
                found.push_back(folder.GetChild(entry.name));
            } else if (recursive && entry.CanBeEntered()) {
                subFolders.emplace_back(folder.GetChild(entry.name));
            }
        });
        for (const FolderSpec& subFolder : subFolders) {
            LookInto(subFolder);
        }
    }
};

std::vector<FileSpec> Find(const FileSpec& folder, Search search) {
    search.LookInto(folder);
    return std::move(search.found);
}

}  // namespace

std::vector<FileSpec> FindFiles(const FileSpec& folder, const FilePath& pattern, bool recursive) {
    return Find(folder, {pattern, recursive, [&](const FolderEntry& entry) { return !entry.isFolder || !recursive; }});
}

std::vector<FileSpec> FindFolders(const FileSpec& folder, const FilePath& pattern, bool recursive) {
    return Find(folder, {pattern, recursive, [](const FolderEntry& entry) { return entry.isFolder; }});
}

std::uint64_t GetFolderSize(const FileSpec& folder, bool recursive) {
    std::uint64_t size = 0;
    ForEachEntry(folder, [&](const FolderEntry& entry) {
        if (!entry.isFolder && !entry.isLink) {
            size += folder.GetChild(entry.name).GetSize();
        } else if (recursive && entry.CanBeEntered()) {
            size += GetFolderSize(folder.GetChild(entry.name), recursive);
        }
    });
    return size;
}

}  // namespace FileSystem
