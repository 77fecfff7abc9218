#pragma once

#include "filesystem/FileSpec.h"

/// The handle to a path that is used as a folder; nothing checks that it is one. See FolderSpec_IF.
class FolderSpec : public FileSpec {
public:
    /// Copies share one listing, which any of them moves on, but each has its own current entry.
    class Iterator {
    public:
        /// The end.
        Iterator() = default;

        /// Fetches the first entry.
        explicit Iterator(RefPointer<FileSystem::FolderSpec_Iterator> listing);

        const FileSpec& operator*() const noexcept { return m_current; }
        const FileSpec* operator->() const noexcept { return &m_current; }

        /// Does nothing at the end.
        void Next();

        bool operator==(const Iterator& other) const noexcept;
        bool operator!=(const Iterator& other) const noexcept { return !(*this == other); }

    private:
        RefPointer<FileSystem::FolderSpec_Iterator> m_listing;
        FileSpec m_current;
    };

    FolderSpec() = default;
    explicit FolderSpec(const FilePath& path) : FolderSpec(FileSpec(path)) {}
    explicit FolderSpec(const FileSpec& spec);

    // An empty handle answers these with the internal error, as a FileException.

    void DeleteTree() const;
    void Empty(bool recursive) const;
    Iterator Begin() const;
    Iterator End() const;

private:
    FileSystem::FolderSpec_IF& RequireFolder(int line) const;

    RefPointer<FileSystem::FolderSpec_IF> m_folder;
};
