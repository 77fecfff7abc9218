// What a platform provides for an open file, and the flags with which one is opened.
#pragma once

#include <cstdint>
#include <cstdio>

#include "filesystem/FileSpec_IF.h"

/// At least one of these two is needed.
inline constexpr std::uint32_t OpenRead = 0x1;
inline constexpr std::uint32_t OpenWrite = 0x2;

/// Creates the file when it is missing.
inline constexpr std::uint32_t OpenAlways = 0x10;

/// Needs OpenWrite.
inline constexpr std::uint32_t OpenTruncate = 0x20;

/// What others may do meanwhile. With neither flag, a reader admits readers and a writer nobody.
inline constexpr std::uint32_t OpenShareRead = 0x100;
inline constexpr std::uint32_t OpenShareWrite = 0x200;

namespace FileSystem {

/// Unbuffered, and for one thread at a time. A failure is a FileException with the file's path.
class FileChannel_IF {
public:
    /// Closes the file, and keeps quiet about a failure.
    virtual ~FileChannel_IF() = default;

    virtual void Close() = 0;
    virtual void Flush() = 0;
    virtual std::uint64_t GetSize() const = 0;
    virtual RefPointer<FileSpec_IF> GetFileSpec() const = 0;
    virtual std::uint64_t GetPosition() const = 0;
    virtual bool IsOpen() const = 0;

    /// Reads fewer bytes than `count` only at the end of the file.
    virtual void Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) = 0;

    /// Hands the open file to a stream, which the caller closes. After a failure the channel still has it.
    virtual std::FILE* Detach() = 0;

    /// The position stays where it is, even beyond the new end.
    virtual void SetSize(std::uint64_t size) = 0;

    virtual void Seek(std::uint64_t position) = 0;
    virtual void Write(const void* bytes, std::uint32_t count) = 0;
};

}  // namespace FileSystem
