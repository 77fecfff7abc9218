#include "filesystem/FolderEntries.h"

#include "filesystem/FileSpec_Impl.h"
#include "filesystem/FolderSpec.h"
#include "filesystem/Windows/FileSpecIterator.h"

void FileSystem::ForEachEntry(const FileSpec& folder, const std::function<void(const FolderEntry&)>& visit) {
    if (const RefPointer<FileSpec_Win32> win32Folder = AsWin32(folder)) {
        for (FileSpec_Win32::Iterator listing(win32Folder); !listing.IsAtEnd(); listing.MoveOn()) {
            visit({listing.GetName(), listing.HasAttribute(FILE_ATTRIBUTE_DIRECTORY),
                   listing.HasAttribute(FILE_ATTRIBUTE_REPARSE_POINT), listing.GetWideName()});
        }
        return;
    }
    const FolderSpec otherFolder(folder);
    for (FolderSpec::Iterator entry = otherFolder.Begin(); entry != otherFolder.End(); entry.Next()) {
        visit({entry->GetName(), entry->IsFolder(), false});
    }
}

FileSystem::ChildSpecs::ChildSpecs(const FileSpec& folder) : m_folder(folder) {
    if (RefPointer<FileSpec_Win32> win32Folder = AsWin32(folder)) {
        m_win32.emplace(std::move(win32Folder));
    }
}

FileSpec FileSystem::ChildSpecs::Of(const FolderEntry& entry) {
    return m_win32 ? FileSpec(m_win32->Get(entry.name, entry.listedName)) : m_folder.GetChild(entry.name);
}
