#pragma once

#include "base/CriticalSection.h"
#include "filesystem/FileChannel_IF.h"
#include "filesystem/Windows/AutoHandle.h"

namespace FileSystem {

class FileChannel_Win32 : public FileChannel_IF {
public:
    /// Opens `nativePath`. Errors name the path of `owner`, which must not be empty.
    FileChannel_Win32(const std::wstring& nativePath, std::uint32_t flags, RefPointer<FileSpec_IF> owner);

    void Close() override;
    void Flush() override;
    std::uint64_t GetSize() const override;
    RefPointer<FileSpec_IF> GetFileSpec() const override { return m_owner; }
    std::uint64_t GetPosition() const override;
    bool IsOpen() const override { return m_handle.Get() != nullptr; }
    void Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) override;
    std::FILE* Detach() override;
    void SetSize(std::uint64_t size) override;
    void Seek(std::uint64_t position) override;
    void Write(const void* bytes, std::uint32_t count) override;

private:
    bool HasFlag(std::uint32_t flag) const { return (m_flags & flag) != 0; }
    DWORD GetAccess() const;
    DWORD GetSharing() const;
    const char* GetStreamMode() const;

    /// Raises the last error, naming the owner, unless the call before it succeeded.
    void Check(bool succeeded) const;

    FileSystem_Win32::AutoHandle m_handle{nullptr};
    std::uint32_t m_flags;
    RefPointer<FileSpec_IF> m_owner;
    DrevanCriticalSection m_resizeLock;
};

}  // namespace FileSystem
