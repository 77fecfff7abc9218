#pragma once

#include <optional>

#include "filesystem/FileSpec_IF.h"
#include "filesystem/Volume_IF.h"
#include "filesystem/Windows/AutoHandle.h"
#include "platform/win32/FileAttributes.h"

namespace FileSystem {

/// A new file spec of the class for this version of Windows, which the caller owns; null for an empty path. A spec that
/// is made from another is given that one's volume, and fails with the internal error if the medium has changed since.
FileSpec_IF* CreateFileSpecImpl(const FilePath& path, RefPointer<Volume_IF> volume);

/// What tells a file or folder from one that takes its path after it has gone.
struct FileIdentity {
    DWORD volume;
    std::uint64_t index;

    bool operator==(const FileIdentity&) const = default;
};

/// One absolute path. It has all three interfaces, whatever the path names.
class FileSpec_Win32 : public FileSpec_IF, public AliasSpec_IF, public FolderSpec_IF {
public:
    class Iterator;
    class Children;

    FileSpec_Win32(const FilePath& path, RefPointer<Volume_IF> volume);

    void CreateEmptyFile() override;
    void CreateFolder() override;
    void Delete() override;
    DateTime GetAccessTime() const override;
    std::uint32_t GetAttributes() const override;
    FilePath GetBaseName() const override { return GetPath().GetBaseName(); }
    FilePath GetPortablePath() const override { return GetPath().Normalize(m_volume->IsCaseSensitive()); }
    DateTime GetCreationTime() const override;
    FilePath GetExtension() const override { return GetName().GetExtension(); }
    std::uint64_t GetSize() const override;
    DateTime GetModificationTime() const override;
    FilePath GetName() const override { return GetPath().GetName(); }
    std::wstring GetNativePath() const override { return GetLongPath(); }
    FilePath GetPath() const final { return FilePath(m_path); }
    RefPointer<Volume_IF> GetVolume() const override { return m_volume; }
    bool IsAlias() const override;
    bool Equals(RefPointer<FileSpec_IF> other) const override;
    bool IsFile() const override { return !IsFolder(); }
    bool IsFolder() const override { return (ReadAttributes() & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    bool Exists() const override;
    bool IsRoot() const final { return m_path == m_root; }
    RefPointer<FileSpec_IF> GetChild(const FilePath& name) const override;
    RefPointer<FileChannel_IF> Open(std::uint32_t flags, RefPointer<FileSpec_IF> self) override;
    RefPointer<FileSpec_IF> GetParent() const override;
    void MoveTo(RefPointer<FileSpec_IF> destination) override;
    RefPointer<FileSpec_IF> GetRoot() const override { return MakeRelated(m_root); }
    void SetAccessTime(const DateTime& time) override;
    void SetAttributes(std::uint32_t flags) override;
    void SetCreationTime(const DateTime& time) override;
    void SetSize(std::uint64_t size) override;
    void SetModificationTime(const DateTime& time) override;

    /// The path behind the prefix that lifts the limit of 260 characters.
    virtual std::wstring GetLongPath() const;

    RefPointer<FileSpec_IF> Resolve() override;

    void DeleteTree(RefPointer<FolderSpec_IF> self) override;
    void Empty(bool recursive, RefPointer<FolderSpec_IF> self) override;
    RefPointer<FolderSpec_Iterator> CreateIterator(RefPointer<FolderSpec_IF> self) override;

    /// Whether the path is a symbolic link. False when it does not exist.
    bool IsLink() const;

    /// Nothing when the path does not exist. A link is followed.
    std::optional<FileIdentity> FindIdentity() const;

    /// Where the path really leads, or would if it existed: the same text for every way to one place.
    std::wstring GetFinalPath() const;

    [[noreturn]] void ThrowLastError(DWORD error) const;

private:
    enum class TimeKind { Creation, Access, Modification };

    /// A child whose path, made from the folder's, is known to be normal.
    FileSpec_Win32(const FileSpec_Win32& folder, std::wstring path);

    void Normalize(const FilePath& path);
    void MakeAbsolute();
    void FindRoot();
    void AttachVolume();

    /// Raises the last error unless the call before it succeeded.
    void Check(bool succeeded) const;
    void CheckResult(HRESULT result) const;

    RefPointer<FileSpec_IF> MakeRelated(const std::wstring& path) const;
    FileSystem_Win32::AutoHandle OpenUnshared(DWORD access, DWORD disposition, DWORD flags = 0) const;
    WIN32_FILE_ATTRIBUTE_DATA ReadAttributeData() const;
    DWORD ReadAttributes() const { return ReadAttributeData().dwFileAttributes; }

    /// Nothing when the path is known not to exist. Unlike Exists, it raises every other failure.
    std::optional<DWORD> FindAttributes() const;

    bool TryToRemove() const;
    void SetTime(TimeKind kind, const DateTime& time) const;
    std::wstring ReadShortcutTarget() const;

    std::wstring m_path;  ///< with backslashes, without a prefix, and ending in one only as a root
    std::wstring m_root;  ///< "X:\" or "\\server\share\"
    bool m_isUnc = false;
    RefPointer<Volume_IF> m_volume;
};

/// Windows 9x knows no long paths.
class FileSpec_Win9X : public FileSpec_Win32 {
public:
    using FileSpec_Win32::FileSpec_Win32;

    std::wstring GetLongPath() const override;
};

}  // namespace FileSystem
