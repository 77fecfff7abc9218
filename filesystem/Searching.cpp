#include "filesystem/Searching.h"

#include "filesystem/FolderEntries.h"
#include "filesystem/FolderSpec.h"
#include "filesystem/Wildcard.h"

namespace FileSystem {
namespace {

struct Search {
    const FilePath& pattern;
    bool recursive;
    std::function<bool(const FolderEntry&)> isCandidate;
    std::vector<FileSpec> found = {};

    void LookInto(const FileSpec& folder) {
        const Wildcard wildcard(pattern, folder.GetVolume().IsCaseSensitive());
        std::vector<FolderSpec> subFolders;
        ChildSpecs children(folder);
        ForEachEntry(folder, [&](const FolderEntry& entry) {
            if (isCandidate(entry) && wildcard.Matches(entry.name)) {
                found.push_back(children.Of(entry));
            } else if (recursive && entry.CanBeEntered()) {
                subFolders.emplace_back(children.Of(entry));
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
    ChildSpecs children(folder);
    ForEachEntry(folder, [&](const FolderEntry& entry) {
        if (!entry.isFolder && !entry.isLink) {
            size += children.Of(entry).GetSize();
        } else if (recursive && entry.CanBeEntered()) {
            size += GetFolderSize(children.Of(entry), recursive);
        }
    });
    return size;
}

}  // namespace FileSystem
