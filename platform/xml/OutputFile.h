#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

#include "platform/win32/Descriptor.h"

namespace Platform::Xml {

/// A file that is replaced all at once or not at all: the bytes go to a new file beside it, which takes its name in
/// Commit. Whatever else can be written to, such as a device or a pipe, is written in place.
class OutputFile {
public:
    /// Fails for a read-only file.
    explicit OutputFile(const std::filesystem::path& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Without a Commit, leaves the old file as it was and nothing beside it.
    ~OutputFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    void CreateDraft(mode_t mode);
    void InheritOwnerAndPermissions();

    std::filesystem::path m_target;
    std::filesystem::path m_draft;  ///< empty when writing in place, and once committed
    Descriptor m_file;
    struct stat m_original {};
    bool m_replaces = false;
};

}  // namespace Platform::Xml
