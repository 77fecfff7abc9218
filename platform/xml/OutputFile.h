#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/win32/Descriptor.h"

namespace Platform::Xml {

/// A file that is replaced all at once or not at all: the bytes go to a new file beside it, which takes its name in
/// Commit. The draft is made, named, renamed and removed through the folder that was opened for it, wherever that
/// folder goes. Where the file system allows, it has no name until it is complete and synced, just before the rename,
/// so that a killed process nearly never leaves one behind.
///
/// Failures give the system's words for the cause; the caller adds the path.
class OutputFile {
public:
    /// Fails for a read-only file, and at once for anything else that exists and is not a regular file, such as a pipe
    /// or a device, which is never opened: it could hold the save up for ever.
    explicit OutputFile(const std::filesystem::path& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Without a Commit, leaves the old file as it was and nothing beside it.
    ~OutputFile();

    void Write(std::string_view bytes);

    /// Returns once the new content and its name are on the disk. A failure leaves the old file, except one to sync the
    /// folder after the rename, which leaves the new content.
    void Commit();

    /// Removes the draft of a failed save, and adds to `reason` when it cannot.
    void Discard(std::string& reason);

private:
    void RequireReplaceable(const std::filesystem::path& path);
    void CreateDraft(mode_t mode);
    void NameDraft();
    Descriptor OpenSyncable();
    void SyncFolder(const Descriptor& syncable) const;
    void InheritOwnerAndPermissions();

    std::filesystem::path m_target;
    Descriptor m_folder;
    std::string m_draft;  ///< its name in the folder, while it has one of its own
    Descriptor m_file;
    struct stat m_original {};
    bool m_replaces = false;
    bool m_syncsFileSystem = false;  ///< where the folder cannot be read
};

}  // namespace Platform::Xml
