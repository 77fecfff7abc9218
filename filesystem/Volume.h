#pragma once

#include "filesystem/Volume_IF.h"

class FileSpec;

/// The handle to a volume, made by FileSpec::GetVolume. Copies share one Volume_IF, where the operations are described.
class Volume {
public:
    Volume() = default;

    explicit Volume(RefPointer<FileSystem::Volume_IF> implementation) noexcept
        : m_implementation(std::move(implementation)) {}

    Volume(const Volume&) = default;
    Volume& operator=(const Volume&) = default;
    virtual ~Volume() = default;

    bool IsNull() const noexcept { return !m_implementation; }
    bool operator==(const Volume& other) const;

    // An empty handle answers these with the internal error, as a FileException.

    FileSpec GetRoot() const;
    std::uint64_t GetFreeSpace() const;
    std::uint64_t GetMaxFileSize() const;
    std::uint32_t GetMaxComponentLength() const;
    Utf8String GetName() const;
    bool IsCaseSensitive() const;
    bool IsPresent() const;
    bool IsRemote() const;
    bool IsRemovable() const;

    /// On a volume that is not removable, each is the internal error as a plain DrevanException.
    bool IsMediaPresent() const;
    void Eject() const;

private:
    FileSystem::Volume_IF& Require(int line) const;
    FileSystem::Volume_IF& RequireRemovable(int emptyLine, int notRemovableLine) const;

    RefPointer<FileSystem::Volume_IF> m_implementation;
};
