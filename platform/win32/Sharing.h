// Which files this process has open, and what their openers allow others to do. Any thread may call.
#pragma once

#include <sys/stat.h>

#include "platform/win32/Drive.h"

namespace Platform {

/// One opener's use of a file, which lasts until it is released or destroyed.
class SharingClaim {
public:
    SharingClaim() = default;
    SharingClaim(const SharingClaim&) = delete;
    SharingClaim& operator=(const SharingClaim&) = delete;
    ~SharingClaim() { Release(); }

    /// False when this use and an earlier one do not allow each other. A use without access conflicts with none.
    bool Take(const struct stat& file, const Drive* drive, DWORD access, DWORD sharing);
    void Release() noexcept;

private:
    bool m_isHeld = false;
};

/// No sharing mode lets a file be deleted or moved while it is in use.
bool IsInUse(const struct stat& file);

bool HasFilesInUse(const Drive& drive);

}  // namespace Platform
