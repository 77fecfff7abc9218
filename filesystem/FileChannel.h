#pragma once

#include "filesystem/FileChannel_IF.h"

class FileSpec;

/// The handle to an open file, made by FileSpec::Open. Copies share one FileChannel_IF, where the operations are
/// described, and the file is closed when the last of them goes.
class FileChannel {
public:
    FileChannel() = default;

    explicit FileChannel(RefPointer<FileSystem::FileChannel_IF> implementation) noexcept
        : m_implementation(std::move(implementation)) {}

    FileChannel(const FileChannel&) = default;
    FileChannel& operator=(const FileChannel&) = default;
    virtual ~FileChannel() = default;

    bool IsNull() const noexcept { return !m_implementation; }
    bool IsOpen() const { return m_implementation && m_implementation->IsOpen(); }

    bool operator==(const FileChannel& other) const noexcept {
        return m_implementation.Get() == other.m_implementation.Get();
    }

    // An empty handle answers these with the internal error, as a FileException.

    void Close() const;
    void Flush() const;
    std::uint64_t GetSize() const;
    FileSpec GetFileSpec() const;
    std::uint64_t GetPosition() const;
    void Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) const;
    std::FILE* Detach() const;
    void SetSize(std::uint64_t size) const;
    void Seek(std::uint64_t position) const;
    void Write(const void* bytes, std::uint32_t count) const;

private:
    FileSystem::FileChannel_IF& Require(int line) const;

    RefPointer<FileSystem::FileChannel_IF> m_implementation;
};
