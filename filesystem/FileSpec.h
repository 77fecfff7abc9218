#pragma once

#include "filesystem/FileChannel.h"
#include "filesystem/FileSpec_IF.h"
#include "filesystem/Volume.h"

/// The handle to a path. Copies share one FileSpec_IF, where the operations are described.
class FileSpec {
public:
    FileSpec() = default;

    /// A relative path is resolved at once. An empty one gives an empty handle; one that is malformed, or on a volume
    /// that cannot be read, throws FileException.
    explicit FileSpec(const FilePath& path);

    explicit FileSpec(RefPointer<FileSystem::FileSpec_IF> implementation) noexcept
        : m_implementation(std::move(implementation)) {}

    FileSpec(const FileSpec&) = default;
    FileSpec& operator=(const FileSpec&) = default;
    virtual ~FileSpec() = default;

    bool IsNull() const noexcept { return !m_implementation; }
    bool Equals(const FileSpec& other) const;

    // An empty handle answers these with an empty text or false.

    FilePath GetBaseName() const;
    FilePath GetPortablePath() const;
    FilePath GetExtension() const;
    FilePath GetName() const;
    std::wstring GetNativePath() const;
    FilePath GetPath() const;
    bool IsAlias() const;
    bool IsFile() const;
    bool IsFolder() const;
    bool Exists() const;
    bool IsRoot() const;

    // An empty handle answers these with the internal error, as a FileException.

    void CreateEmptyFile() const;
    void CreateFolder() const;
    void Delete() const;
    DateTime GetAccessTime() const;
    std::uint32_t GetAttributes() const;
    DateTime GetCreationTime() const;
    std::uint64_t GetSize() const;
    DateTime GetModificationTime() const;
    Volume GetVolume() const;
    FileSpec GetChild(const FilePath& name) const;
    FileChannel Open(std::uint32_t flags) const;
    FileSpec GetParent() const;
    void MoveTo(const FileSpec& target) const;
    FileSpec GetRoot() const;
    void SetAccessTime(const DateTime& time) const;
    void SetAttributes(std::uint32_t flags) const;
    void SetCreationTime(const DateTime& time) const;
    void SetModificationTime(const DateTime& time) const;
    void SetSize(std::uint64_t size) const;

protected:
    RefPointer<FileSystem::FileSpec_IF> m_implementation;

private:
    FileSystem::FileSpec_IF& Require(int line) const;
};
