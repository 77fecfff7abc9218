#pragma once

#include <memory>
#include <string_view>

#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"
#include "platform/win32/Listing.h"

namespace FileSystem {

/// Stands on the entry that Next will return, and closes the search as soon as there is none.
class FileSpec_Win32::Iterator : public FolderSpec_Iterator {
public:
    explicit Iterator(RefPointer<FileSpec_Win32> folder);

    RefPointer<FileSpec_IF> Next() override;

    // The same walk for a caller that needs no file specs.

    bool IsAtEnd() const { return !m_search; }
    FilePath GetName() const { return FilePath(std::wstring(m_entry.cFileName)); }
    std::wstring_view GetWideName() const { return m_entry.cFileName; }
    bool HasAttribute(DWORD attribute) const { return (m_entry.dwFileAttributes & attribute) != 0; }

    /// After a failure it stands where it stood.
    void MoveOn();

private:
    struct SearchCloser {
        void operator()(HANDLE search) const { FindClose(search); }
    };

    RefPointer<FileSpec_Win32> m_folder;
    std::unique_ptr<void, SearchCloser> m_search;
    WIN32_FIND_DATAW m_entry{};
};

}  // namespace FileSystem
