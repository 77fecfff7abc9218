#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A real folder of a test's own, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    /// Writes a file, making the folders on its way, and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

    /// The bytes of a file; an absolute `name` may lie anywhere.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};
