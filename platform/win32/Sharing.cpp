/*
 * Keeps one table of the process's open files, guarded by usesLock, and checks each new claim
 * against it. Files are matched by device and inode, so two paths to one file still conflict.
 */
#include "platform/win32/Sharing.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/win32/File.h"

namespace Platform {
namespace {

struct Use {
    // Identifies the entry for Release; a claim cannot be copied or moved, so its address stays
    // its own.
    const SharingClaim* claim;
    dev_t device;
    ino_t inode;
    const Drive* drive;
    DWORD access;
    DWORD sharing;

    bool IsOf(const struct stat& file) const { return device == file.st_dev && inode == file.st_ino; }
};

std::mutex usesLock;
std::vector<Use> uses;

bool Allows(DWORD sharing, DWORD access) {
    return ((access & GENERIC_READ) == 0 || (sharing & FILE_SHARE_READ) != 0) &&
           ((access & GENERIC_WRITE) == 0 || (sharing & FILE_SHARE_WRITE) != 0);
}

template <typename Predicate>
bool AnyUse(Predicate matches) {
    // The caller must hold usesLock.
    return std::any_of(uses.begin(), uses.end(), matches);
}

}  // namespace

bool SharingClaim::Take(const struct stat& file, const Drive* drive, DWORD access, DWORD sharing) {
    // Such a use is not recorded either, so IsInUse does not see it.
    if (access == 0) {
        return true;
    }
    const std::lock_guard lock(usesLock);
    // Both directions count: a new reader that shares only reading is refused while a writer has
    // the file, even if that writer shares everything.
    if (AnyUse([&](const Use& use) {
            return use.IsOf(file) && !(Allows(use.sharing, access) && Allows(sharing, use.access));
        })) {
        return false;
    }
    uses.push_back({this, file.st_dev, file.st_ino, drive, access, sharing});
    // Set after the insertion, so a claim whose insertion throws holds nothing.
    m_isHeld = true;
    return true;
}

void SharingClaim::Release() noexcept {
    if (m_isHeld) {
        const std::lock_guard lock(usesLock);
        std::erase_if(uses, [this](const Use& use) { return use.claim == this; });
        m_isHeld = false;
    }
}

bool IsInUse(const struct stat& file) {
    const std::lock_guard lock(usesLock);
    return AnyUse([&](const Use& use) { return use.IsOf(file); });
}

bool HasFilesInUse(const Drive& drive) {
    const std::lock_guard lock(usesLock);
    return AnyUse([&](const Use& use) { return use.drive == &drive; });
}

}  // namespace Platform
