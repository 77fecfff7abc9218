// Copying and moving. No existing file is replaced, a link is copied as a link, and what was done before a failure
// stays done. Each file reports its own progress from 0 to 1, to which end the tickler's range is reset.
#pragma once

#include "base/Tickler.h"
#include "filesystem/FileSpec.h"
#include "platform/win32/Types.h"

namespace FileSystem {

/// Between Win32 file specs it can be cancelled, and a failure names the source whichever end it concerns.
void CopyFileSpec(const FileSpec& destination, const FileSpec& source, Tickler& tickler);

/// Merges into a destination that exists. A recursive copy into the source itself is "access denied".
void CopyFolderTree(const FileSpec& destination, const FileSpec& source, bool recursive, Tickler& tickler);

/// Renames, or else copies everything and only then deletes the source. It will not do the latter for two folders of
/// which one is or contains the other: that is "access denied".
void MoveFileSpec(const FileSpec& destination, const FileSpec& source, Tickler& tickler);

struct CopyProgressContext {
    Tickler* tickler;
    FilePath source;
    FilePath destination;
};

/// What the system calls while it copies a file. `context` is a CopyProgressContext.
DWORD CopyProgressRoutine(std::int64_t totalSize, std::int64_t totalCopied, std::int64_t streamSize,
                          std::int64_t streamCopied, DWORD streamNumber, DWORD reason, HANDLE source,
                          HANDLE destination, void* context);

}  // namespace FileSystem
