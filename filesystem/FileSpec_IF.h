// What a platform provides for one path, which may name a file, a folder or nothing yet.
//
// A counted pointer cannot be made from the object that it points to. So an operation that needs one takes it as
// `self`, which must hold the very object that is called.
#pragma once

#include <cstdint>
#include <string>

#include "DrevanVelkor/FilePath.h"
#include "DrevanVelkor/RefPointer.h"
#include "base/DateTime.h"

namespace FileSystem {

class FileChannel_IF;
class Volume_IF;

/// Never changes once it is made, so any number of threads may use it. A failure is a FileException with its path.
class FileSpec_IF {
public:
    // The attribute flags.
    static constexpr std::uint32_t Archive = 1;
    static constexpr std::uint32_t Hidden = 2;
    static constexpr std::uint32_t ReadOnly = 4;
    static constexpr std::uint32_t System = 8;

    virtual ~FileSpec_IF() = default;

    /// Neither replaces what exists, nor makes a missing parent.
    virtual void CreateEmptyFile() = 0;
    virtual void CreateFolder() = 0;

    /// Removes a file, a link or an empty folder, read-only or not. A path that does not exist is no failure.
    virtual void Delete() = 0;

    virtual DateTime GetAccessTime() const = 0;
    virtual std::uint32_t GetAttributes() const = 0;
    virtual FilePath GetBaseName() const = 0;

    /// The form in which two paths on this volume are compared.
    virtual FilePath GetPortablePath() const = 0;

    virtual DateTime GetCreationTime() const = 0;

    /// Of the last component, without the dot.
    virtual FilePath GetExtension() const = 0;

    virtual std::uint64_t GetSize() const = 0;
    virtual DateTime GetModificationTime() const = 0;
    virtual FilePath GetName() const = 0;

    /// The form that the system's calls are given.
    virtual std::wstring GetNativePath() const = 0;

    virtual FilePath GetPath() const = 0;
    virtual RefPointer<Volume_IF> GetVolume() const = 0;

    /// Whether the name is that of a shortcut. The file is not looked at.
    virtual bool IsAlias() const = 0;

    /// `other` must not be empty.
    virtual bool Equals(RefPointer<FileSpec_IF> other) const = 0;

    /// Both throw when the path does not exist.
    virtual bool IsFile() const = 0;
    virtual bool IsFolder() const = 0;

    /// False also for a path that cannot be examined.
    virtual bool Exists() const = 0;

    virtual bool IsRoot() const = 0;

    /// `name` may have several components, and ".." among them.
    virtual RefPointer<FileSpec_IF> GetChild(const FilePath& name) const = 0;

    /// The channel keeps this object alive.
    virtual RefPointer<FileChannel_IF> Open(std::uint32_t flags, RefPointer<FileSpec_IF> self) = 0;

    /// Empty for a root.
    virtual RefPointer<FileSpec_IF> GetParent() const = 0;

    /// Renames within one volume, and never over an existing name. This object goes on naming the old path.
    virtual void MoveTo(RefPointer<FileSpec_IF> destination) = 0;

    virtual RefPointer<FileSpec_IF> GetRoot() const = 0;

    /// The size and the times cannot be set while the file is open.
    virtual void SetAccessTime(const DateTime& time) = 0;
    virtual void SetAttributes(std::uint32_t flags) = 0;
    virtual void SetCreationTime(const DateTime& time) = 0;
    virtual void SetSize(std::uint64_t size) = 0;
    virtual void SetModificationTime(const DateTime& time) = 0;
};

class AliasSpec_IF {
public:
    virtual ~AliasSpec_IF() = default;

    /// The target of the shortcut, which need not exist. Empty when the target is no file or folder.
    virtual RefPointer<FileSpec_IF> Resolve() = 0;
};

/// One pass over the entries of a folder, without "." and "..". It belongs to one thread at a time.
class FolderSpec_Iterator {
public:
    virtual ~FolderSpec_Iterator() = default;

    /// Empty at the end. A listing that cannot be continued throws instead.
    virtual RefPointer<FileSpec_IF> Next() = 0;
};

/// The deletions never enter a link, and stop at the first failure.
class FolderSpec_IF {
public:
    virtual ~FolderSpec_IF() = default;

    /// Removes the folder and all in it; of a link, only the link. A path that does not exist is no failure.
    virtual void DeleteTree(RefPointer<FolderSpec_IF> self) = 0;

    /// Removes the files and links in the folder, and its sub-folders if `recursive`. Refuses a link to a folder.
    virtual void Empty(bool recursive, RefPointer<FolderSpec_IF> self) = 0;

    /// The iterator keeps this object alive.
    virtual RefPointer<FolderSpec_Iterator> CreateIterator(RefPointer<FolderSpec_IF> self) = 0;
};

}  // namespace FileSystem
