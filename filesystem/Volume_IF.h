#pragma once

#include <cstdint>

#include "filesystem/FileSpec_IF.h"

namespace FileSystem {

/// What a platform provides for a drive's medium or a network share. All the file specs on a volume share one object,
/// which never changes, so any number of threads may use it.
class Volume_IF {
public:
    virtual ~Volume_IF() = default;

    /// `self` must hold this object.
    virtual RefPointer<FileSpec_IF> GetRoot(RefPointer<Volume_IF> self) const = 0;

    /// The bytes that this user may still fill.
    virtual std::uint64_t GetFreeSpace() const = 0;

    virtual std::uint64_t GetMaxFileSize() const = 0;
    virtual std::uint32_t GetMaxComponentLength() const = 0;
    virtual Utf8String GetName() const = 0;
    virtual bool IsCaseSensitive() const = 0;
    virtual bool IsSameVolume(RefPointer<Volume_IF> other) const = 0;

    /// False while a removable drive is empty or holds another medium.
    virtual bool IsPresent() const = 0;

    virtual bool IsRemote() const = 0;
    virtual bool IsRemovable() const = 0;
    virtual bool IsMediaPresent() const = 0;

    /// Only dismounts: the medium stays in the drive, and is mounted again at its next use.
    virtual void Eject() = 0;
};

}  // namespace FileSystem
