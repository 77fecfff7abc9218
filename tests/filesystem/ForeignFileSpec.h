/*
 * Wraps a real file spec and forwards every call to it, so a test can hand the file operations an
 * object that behaves the same but is of another class. Only the object itself is foreign: the
 * parent, root, children and volume come back just as the real spec gives them, without a wrapper.
 */
#pragma once

#include "filesystem/FileSpec_IF.h"

namespace FileSystem {

/// A file spec of another platform, as far as the file operations can tell.
class ForeignFileSpec : public FileSpec_IF {
public:
    // `real` must not be null, since each method calls through it without a check.
    explicit ForeignFileSpec(RefPointer<FileSpec_IF> real) : m_real(std::move(real)) {}

    void CreateEmptyFile() override { m_real->CreateEmptyFile(); }
    void CreateFolder() override { m_real->CreateFolder(); }
    void Delete() override { m_real->Delete(); }
    DateTime GetAccessTime() const override { return m_real->GetAccessTime(); }
    std::uint32_t GetAttributes() const override { return m_real->GetAttributes(); }
    FilePath GetBaseName() const override { return m_real->GetBaseName(); }
    FilePath GetPortablePath() const override { return m_real->GetPortablePath(); }
    DateTime GetCreationTime() const override { return m_real->GetCreationTime(); }
    FilePath GetExtension() const override { return m_real->GetExtension(); }
    std::uint64_t GetSize() const override { return m_real->GetSize(); }
    DateTime GetModificationTime() const override { return m_real->GetModificationTime(); }
    FilePath GetName() const override { return m_real->GetName(); }
    std::wstring GetNativePath() const override { return m_real->GetNativePath(); }
    FilePath GetPath() const override { return m_real->GetPath(); }
    RefPointer<Volume_IF> GetVolume() const override { return m_real->GetVolume(); }
    bool IsAlias() const override { return m_real->IsAlias(); }
    // Only this side is unwrapped. If `other` is foreign as well, the real spec receives the
    // wrapper and has to judge it by its class.
    bool Equals(RefPointer<FileSpec_IF> other) const override { return m_real->Equals(other); }
    bool IsFile() const override { return m_real->IsFile(); }
    bool IsFolder() const override { return m_real->IsFolder(); }
    bool Exists() const override { return m_real->Exists(); }
    bool IsRoot() const override { return m_real->IsRoot(); }
    RefPointer<FileSpec_IF> GetChild(const FilePath& name) const override { return m_real->GetChild(name); }
    // `self` is passed on as it came, so if the caller hands in this wrapper, the real spec gets
    // the wrapper and not m_real.
    RefPointer<FileChannel_IF> Open(std::uint32_t flags, RefPointer<FileSpec_IF> self) override {
        return m_real->Open(flags, self);
    }
    RefPointer<FileSpec_IF> GetParent() const override { return m_real->GetParent(); }
    // The destination is not unwrapped either, so a foreign one reaches the real spec as foreign.
    void MoveTo(RefPointer<FileSpec_IF> destination) override { m_real->MoveTo(destination); }
    RefPointer<FileSpec_IF> GetRoot() const override { return m_real->GetRoot(); }
    void SetAccessTime(const DateTime& time) override { m_real->SetAccessTime(time); }
    void SetAttributes(std::uint32_t flags) override { m_real->SetAttributes(flags); }
    void SetCreationTime(const DateTime& time) override { m_real->SetCreationTime(time); }
    void SetSize(std::uint64_t size) override { m_real->SetSize(size); }
    void SetModificationTime(const DateTime& time) override { m_real->SetModificationTime(time); }

private:
    // Shared with whoever else holds it: a change made through the wrapper is seen through the
    // other handles too.
    RefPointer<FileSpec_IF> m_real;
};

}  // namespace FileSystem
