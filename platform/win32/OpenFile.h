#pragma once

#include <string>
#include <string_view>

#include "platform/win32/Descriptor.h"
#include "platform/win32/DriveTable.h"
#include "platform/win32/Sharing.h"

namespace Platform {

/// What a caller of CreateFileW asks for.
struct OpenRequest {
    DWORD access;
    DWORD sharing;
    DWORD disposition;
    bool acceptsFolder = false;
    mode_t newFileMode = DEFFILEMODE;
};

/// What a handle stands for: a file, a folder, or a whole drive.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    /// Each returns 0 or a Win32 error. "\\.\X:" opens a drive.
    DWORD Open(std::wstring_view win32Path, const OpenRequest& request);
    DWORD Close() noexcept;

    /// Keeps everyone else off an opened drive until it is closed. Fails while a file on it is in use.
    DWORD LockDrive();

    /// Only the holder of the lock may dismount. The drive is mounted again at its next use.
    DWORD DismountDrive();

    const Descriptor& GetDescriptor() const { return m_descriptor; }
    bool HasAccess(DWORD access) const { return (m_access & access) == access; }

private:
    DWORD OpenDrive(std::wstring_view name);
    DWORD OpenPath(const std::string& path, const Drive* drive, const OpenRequest& request);

    Descriptor m_descriptor;
    SharingClaim m_claim;
    DWORD m_access = 0;
    MountedDrive* m_openedDrive = nullptr;
    bool m_holdsLock = false;
};

}  // namespace Platform
