/*
 * Copies files and folder trees and moves them, reporting progress to a Tickler. CopyFileSpec
 * leaves the work to Windows when both ends are Win32 specs and otherwise pumps the bytes through
 * a buffer. CopyFolderTree checks for nesting once and then descends with CopyFolder, which hands
 * single entries back to CopyFileSpec. MoveFileSpec tries a rename and falls back on copying
 * followed by deletion. Failures leave as exceptions, so a source is deleted only after its copy
 * has returned normally.
 */
#include "filesystem/Copying.h"

#include <algorithm>
#include <vector>

#include "DrevanVelkor/FileException.h"
#include "filesystem/FileSpec_Impl.h"
#include "filesystem/FileSystemTexts.h"
#include "filesystem/FolderEntries.h"
#include "filesystem/FolderSpec.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/Win32Error.h"

namespace FileSystem {
namespace {

// In bytes, 65536. The limit also keeps the buffer's size within the 32-bit count that Read takes.
constexpr std::uint64_t MaxBufferSize = 0x10000;
// CopyFileExW numbers the streams of a file from 1, and the first is the file's ordinary content.
constexpr DWORD MainStream = 1;

[[noreturn]] void Refuse(const DrevanText& reason, const FileSpec& spec) {
    throw FileException(reason, spec.GetPath(), nullptr);
}

// A spec that is not a Win32 one never counts as a link.
bool IsLink(const FileSpec& spec) {
    const RefPointer<FileSpec_Win32> win32Spec = AsWin32(spec);
    return win32Spec && win32Spec->IsLink();
}

std::wstring GetFinalPath(const FileSpec& spec) {
    const RefPointer<FileSpec_Win32> win32Spec = AsWin32(spec);
    const std::wstring path = win32Spec ? win32Spec->GetFinalPath() : spec.GetNativePath();
    return path.ends_with(L'\\') ? path : path + L'\\';
}

/// Goes by where the two really are, since links and drives give one folder many paths.
bool IsOrContains(const FileSpec& folder, const FileSpec& other) {
    // A folder contains itself by this test, and a null folder contains nothing.
    return !folder.IsNull() && GetFinalPath(other).starts_with(GetFinalPath(folder));
}

void AnnounceCopy(const FilePath& source, Tickler& tickler) {
    tickler.SetOffset(0.0);
    tickler.SetScale(1.0);
    tickler.SetProgress(0.0);
    tickler.SetMessage(DrevanTextArgs(FileSystemTexts::Copying, {source}));
}

double Fraction(std::uint64_t part, std::uint64_t whole) {
    // An empty file counts as finished, which also avoids dividing by zero. 65536 of 262144 bytes
    // gives 0.25.
    return whole != 0 ? static_cast<double>(part) / static_cast<double>(whole) : 1.0;
}

void CopyBySystem(const FileSpec& destination, const FileSpec& source, Tickler& tickler) {
    // The context may live on the stack because CopyFileExW calls the routine only until it
    // returns.
    CopyProgressContext context{&tickler, source.GetPath(), destination.GetPath()};
    // An existing destination makes the call fail instead of being overwritten, the same rule that
    // CopyThroughBuffer applies. A cancelled copy also comes back as a failure and is thrown
    // below.
    if (!FileSystem_Win32::GetAPI().CopyFileExW(source.GetNativePath().c_str(), destination.GetNativePath().c_str(),
                                                CopyProgressRoutine, &context, nullptr, COPY_FILE_FAIL_IF_EXISTS)) {
        ThrowWin32Error(GetLastError(), context.source);
    }
}

void CopyBytes(const FileChannel& to, const FileChannel& from, const Tickler& tickler) {
    const std::uint64_t size = from.GetSize();
    std::vector<char> buffer(std::min(size, MaxBufferSize));
    // The loop ends at a read of zero bytes, not at the size. With full reads, 150000 bytes arrive
    // as 65536, 65536 and 18928, and a fourth read ends it. An empty file has an empty buffer and
    // ends at the first read.
    for (std::uint64_t copied = 0;;) {
        std::uint32_t count = 0;
        from.Read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), &count);
        if (count == 0) {
            return;
        }
        to.Write(buffer.data(), count);
        copied += count;
        tickler.SetProgress(Fraction(copied, size));
    }
}

void CopyThroughBuffer(const FileSpec& destination, const FileSpec& source, Tickler& tickler) {
    if (destination.Exists()) {
        Refuse(FileSystemTexts::FileExists, destination);
    }
    AnnounceCopy(source.GetPath(), tickler);
    const FileChannel from = source.Open(OpenRead);
    const FileChannel to = destination.Open(OpenWrite | OpenAlways);
    CopyBytes(to, from, tickler);
    // The time of a file cannot be set while it is open.
    to.Close();
    from.Close();
    destination.SetModificationTime(source.GetModificationTime());
}

/// The copy of a private folder must be private before anything is put into it.
void CreateFolderLike(const FileSpec& destination, const FileSpec& source) {
    if (!AsWin32(destination) || !AsWin32(source)) {
        destination.CreateFolder();
    } else if (!FileSystem_Win32::GetAPI().CreateDirectoryExW(source.GetNativePath().c_str(),
                                                              destination.GetNativePath().c_str(), nullptr)) {
        // Read at once, since GetPath in the next statement could make calls that change the
        // thread's last error.
        const DWORD error = GetLastError();
        ThrowWin32Error(error, destination.GetPath());
    }
}

void PrepareFolder(const FileSpec& destination, const FileSpec& source) {
    if (!destination.Exists()) {
        // Read before the folder is created, so a failure here leaves no new folder behind. A
        // destination folder that already exists is merged into and keeps its attributes.
        const std::uint32_t attributes = source.GetAttributes();
        CreateFolderLike(destination, source);
        destination.SetAttributes(attributes);
    } else if (!destination.IsFolder()) {
        Refuse(FileSystemTexts::FileExists, destination);
    }
}

void CopyFolder(const FileSpec& destination, const FileSpec& source, bool recursive, Tickler& tickler) {
    PrepareFolder(destination, source);
    // Subfolders are collected and entered only after the enumeration is over, so the recursion
    // does not hold one open at every level.
    std::vector<FolderSpec> subFolders;
    ForEachEntry(source, [&](const FolderEntry& entry) {
        const FileSpec child = source.GetChild(entry.name);
        // Entries that cannot be entered, and aliases, are copied as single items and never
        // descended into. Real subfolders are skipped unless the copy is recursive.
        if (!entry.CanBeEntered() || child.IsAlias()) {
            CopyFileSpec(destination.GetChild(entry.name), child, tickler);
        } else if (recursive) {
            subFolders.emplace_back(child);
        }
    });
    for (const FolderSpec& subFolder : subFolders) {
        // A link that is in the way could lead back into the source, which a move is about to delete.
        const FileSpec target = destination.GetChild(subFolder.GetName());
        if (IsLink(target)) {
            Refuse(FileSystemTexts::FileExists, target);
        }
        CopyFolder(target, subFolder, recursive, tickler);
    }
}

bool TryRename(const FileSpec& destination, const FileSpec& source) {
    try {
        source.MoveTo(destination);
        return true;
    } catch (const std::exception&) {
        // The reason is dropped on purpose of the fallback: the caller goes on to copy, and a
        // failure there is the one that gets reported.
        return false;
    }
}

void MoveByCopying(const FileSpec& destination, const FileSpec& source, Tickler& tickler) {
    // A link to a folder is handled here as a single item, so that neither the copy nor the
    // deletion reaches the contents of its target.
    if (source.IsFile() || IsLink(source)) {
        CopyFileSpec(destination, source, tickler);
        source.Delete();
    } else if (source.IsFolder() && !IsOrContains(destination, source)) {
        // The test above refuses a source that is, or lies inside, the destination, and
        // CopyFolderTree refuses the reverse. Without both, DeleteTree could remove what was just
        // copied.
        CopyFolderTree(destination, source, true, tickler);
        FolderSpec(source).DeleteTree();
    } else {
        // Also reached by a source that is neither file, link nor folder.
        Refuse(FileSystemTexts::AccessDenied, source);
    }
}

}  // namespace

DWORD CopyProgressRoutine(std::int64_t totalSize, std::int64_t totalCopied, std::int64_t /*streamSize*/,
                          std::int64_t /*streamCopied*/, DWORD streamNumber, DWORD reason, HANDLE /*source*/,
                          HANDLE /*destination*/, void* context) {
    const auto& copy = *static_cast<const CopyProgressContext*>(context);
    // Further streams of the same file also cause a switch; announcing those would set the
    // progress back to zero midway.
    if (reason == CALLBACK_STREAM_SWITCH && streamNumber == MainStream) {
        AnnounceCopy(copy.source, *copy.tickler);
    }
    copy.tickler->SetProgress(Fraction(totalCopied, totalSize));
    // PROGRESS_CANCEL makes CopyFileExW stop, delete the partial destination and return failure,
    // which CopyBySystem turns into an exception.
    return copy.tickler->IsCancelled() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

void CopyFileSpec(const FileSpec& destination, const FileSpec& source, Tickler& tickler) {
    if (AsWin32(destination) && AsWin32(source)) {
        CopyBySystem(destination, source, tickler);
    } else {
        CopyThroughBuffer(destination, source, tickler);
    }
}

void CopyFolderTree(const FileSpec& destination, const FileSpec& source, bool recursive, Tickler& tickler) {
    // Copying C:\a into C:\a\b recursively would meet its own output as input. Without recursion
    // only single entries are copied, so a destination inside the source is allowed.
    if (recursive && IsOrContains(source, destination)) {
        Refuse(FileSystemTexts::AccessDenied, source);
    }
    CopyFolder(destination, source, recursive, tickler);
}

void MoveFileSpec(const FileSpec& destination, const FileSpec& source, Tickler& tickler) {
    if (!TryRename(destination, source)) {
        MoveByCopying(destination, source, tickler);
    }
    // A rename has reported nothing so far, and a copied tree last announced one of its files.
    // Both end with the source's own path and full progress.
    AnnounceCopy(source.GetPath(), tickler);
    tickler.SetProgress(1.0);
}

}  // namespace FileSystem
