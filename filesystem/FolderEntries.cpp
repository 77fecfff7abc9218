#include "filesystem/FolderEntries.h"

#include "filesystem/FileSpec_Impl.h"
#include "filesystem/FolderSpec.h"
#include "filesystem/Windows/FileSpecIterator.h"

void FileSystem::ForEachEntry(const FileSpec& folder, const std::function<void(const FolderEntry&)>& visit) {
    if (const RefPointer<FileSpec_Win32> win32Folder = AsWin32(folder)) {
        for (FileSpec_Win32::Iterator listing(win32Folder); !listing.IsAtEnd(); listing.MoveOn()) {
            visit({listing.GetName(), listing.HasAttribute(FILE_ATTRIBUTE_DIRECTORY),
                   listing.HasAttribute(FILE_ATTRIBUTE_REPARSE_POINT)});
        }
        return;
    }
    const FolderSpec otherFolder(folder);
    for (FolderSpec::Iterator entry = otherFolder.Begin(); entry != otherFolder.End(); entry.Next()) {
        visit({entry->GetName(), entry->IsFolder(), false});
    }
}
