// A Win32 file spec as a folder: its listing, and the deletions that walk it.
#include "filesystem/Windows/FileSpecIterator.h"

#include <string_view>

#include "filesystem/Windows/API.h"

using FileSystem_Win32::GetAPI;

namespace FileSystem {
namespace {

bool IsDotEntry(const WIN32_FIND_DATAW& entry) {
    const std::wstring_view name = entry.cFileName;
    return name == L"." || name == L"..";
}

}  // namespace

FileSpec_Win32::Iterator::Iterator(RefPointer<FileSpec_Win32> folder) : m_folder(std::move(folder)) {
    const std::wstring pattern = m_folder->GetLongPath() + (m_folder->IsRoot() ? L"*.*" : L"\\*.*");
    HANDLE search = GetAPI().FindFirstFileW(pattern.c_str(), &m_entry);
    if (search == INVALID_HANDLE_VALUE) {
        // A root has no "." and "..", so in an empty one nothing is found.
        m_folder->Check(m_folder->IsRoot() && GetLastError() == ERROR_FILE_NOT_FOUND);
        return;
    }
    m_search.reset(search);
    if (IsDotEntry(m_entry)) {
        MoveOn();
    }
}

RefPointer<FileSpec_IF> FileSpec_Win32::Iterator::Next() {
    if (IsAtEnd()) {
        return nullptr;
    }
    RefPointer<FileSpec_IF> entry = m_folder->GetChild(GetName());
    MoveOn();
    return entry;
}

void FileSpec_Win32::Iterator::MoveOn() {
    WIN32_FIND_DATAW next;
    while (GetAPI().FindNextFileW(m_search.get(), &next)) {
        if (!IsDotEntry(next)) {
            m_entry = next;
            return;
        }
    }
    // Any other failure, taken for the end, would let a move delete what it has not copied.
    m_folder->Check(GetLastError() == ERROR_NO_MORE_FILES);
    m_search.reset();
}

RefPointer<FolderSpec_Iterator> FileSpec_Win32::CreateIterator(RefPointer<FolderSpec_IF> self) {
    return RefPointer<FolderSpec_Iterator>(new Iterator(std::move(self)));
}

void FileSpec_Win32::DeleteTree(RefPointer<FolderSpec_IF> self) {
    const std::optional<DWORD> attributes = FindAttributes();
    if (!attributes) {
        return;
    }
    if ((*attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        Empty(true, std::move(self));
    }
    Delete();
}

void FileSpec_Win32::Empty(bool recursive, RefPointer<FolderSpec_IF> self) {
    if (IsLink()) {
        ThrowLastError(ERROR_ACCESS_DENIED);
    }
    Iterator listing(std::move(self));
    while (const RefPointer<FileSpec_Win32> entry = listing.Next()) {
        if (!entry->IsFolder() || entry->IsLink()) {
            entry->Delete();
        } else if (recursive) {
            entry->DeleteTree(entry);
        }
    }
}

}  // namespace FileSystem
