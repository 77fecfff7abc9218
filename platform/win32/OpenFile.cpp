/*
 * Opens, claims and closes what a handle stands for. Open sends a name after the device prefix to
 * OpenDrive, which finds the drive without opening a descriptor, and any other path through
 * ToNativePath to OpenPath. There the file is opened, checked against the request and only then
 * claimed for sharing. LockDrive must succeed before DismountDrive, and Close gives up the lock,
 * the claim and the descriptor.
 */
#include "platform/win32/OpenFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/win32/File.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/NativePath.h"

namespace Platform {
namespace {

constexpr std::wstring_view DevicePrefix = LR"(\\.\)";

// Without O_NONBLOCK, opening a pipe would wait for its other end.
constexpr int CommonFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

int AccessFlags(DWORD access) {
    if ((access & GENERIC_WRITE) == 0) {
        return O_RDONLY;
    }
    return (access & GENERIC_READ) != 0 ? O_RDWR : O_WRONLY;
}

Descriptor OpenNative(const std::string& path, int flags, mode_t mode = 0) {
    return Descriptor(static_cast<int>(TEMP_FAILURE_RETRY(open(path.c_str(), flags | CommonFlags, mode))));
}

Descriptor OpenExisting(const std::string& path, const OpenRequest& request) {
    // No access at all still allows a caller to ask for attributes. O_PATH gives a descriptor for
    // that without needing permission to read the file.
    Descriptor file = OpenNative(path, request.access == 0 ? O_PATH : AccessFlags(request.access));
    // A folder cannot be opened for writing here, and need not be for its times to be set.
    return !file && errno == EISDIR ? OpenNative(path, O_RDONLY) : std::move(file);
}

Descriptor Create(const std::string& path, const OpenRequest& request) {
    // OPEN_ALWAYS goes without O_EXCL, so a file that has appeared since the first attempt is
    // opened and not reported as an error.
    const int flags = AccessFlags(request.access) | O_CREAT | (request.disposition == CREATE_NEW ? O_EXCL : 0);
    Descriptor file;
    // A new entry needs write permission on the folder, which is therefore the path to lend it on.
    DespiteReadOnly([&] { return bool(file = OpenNative(path, flags, request.newFileMode)); }, FolderOf(path));
    return file;
}

bool IsRefused(const struct stat& status, const OpenRequest& request) {
    if (S_ISDIR(status.st_mode)) {
        return !request.acceptsFolder;
    }
    // The mode is checked here as well because open lets root write to read-only files. A file
    // just made by CREATE_NEW is exempt: it may be read-only from the start, and its creator must
    // still be able to fill it.
    return (request.access & GENERIC_WRITE) != 0 && request.disposition != CREATE_NEW && IsReadOnly(status.st_mode);
}

}  // namespace

DWORD OpenFile::Open(std::wstring_view win32Path, const OpenRequest& request) {
    m_access = request.access;
    if (win32Path.starts_with(DevicePrefix)) {
        return OpenDrive(win32Path.substr(DevicePrefix.size()));
    }
    std::string path;
    const DWORD error = ToNativePath(win32Path, path);
    return error != ERROR_SUCCESS ? error : OpenPath(path, DriveOf(win32Path), request);
}

DWORD OpenFile::OpenPath(const std::string& path, const Drive* drive, const OpenRequest& request) {
    if (request.disposition != CREATE_NEW) {
        m_descriptor = OpenExisting(path, request);
    }
    if (request.disposition == CREATE_NEW || (request.disposition == OPEN_ALWAYS && !m_descriptor && errno == ENOENT)) {
        m_descriptor = Create(path, request);
    }
    struct stat status {};
    if (!m_descriptor || fstat(m_descriptor.Get(), &status) != 0) {
        return errno == EEXIST ? ERROR_FILE_EXISTS : LastNativeError(path);
    }
    if (IsRefused(status, request)) {
        return ERROR_ACCESS_DENIED;
    }
    if (!S_ISREG(status.st_mode)) {
        // O_NONBLOCK was wanted for the opening alone. Clearing it makes reads from a pipe wait
        // for data; regular files are not affected by it.
        fcntl(m_descriptor.Get(), F_SETFL, 0);
    }
    return m_claim.Take(status, drive, request.access, request.sharing) ? ERROR_SUCCESS : ERROR_SHARING_VIOLATION;
}

DWORD OpenFile::OpenDrive(std::wstring_view name) {
    if (const DWORD error = FindReadyDrive(name, m_openedDrive)) {
        return error;
    }
    if (m_openedDrive->type == DRIVE_CDROM) {
        return HasAccess(GENERIC_WRITE) ? ERROR_WRITE_PROTECT : ERROR_SUCCESS;
    }
    return m_openedDrive->type == DRIVE_REMOVABLE ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD OpenFile::Close() noexcept {
    // The flag is cleared as it is read, so a second Close, such as the destructor's, cannot free
    // a lock that another handle has taken since.
    if (std::exchange(m_holdsLock, false)) {
        m_openedDrive->isLocked = false;
    }
    // The claim goes first: once the descriptor is closed, a new file may be given the same inode.
    m_claim.Release();
    return m_descriptor.Close() ? ERROR_SUCCESS : LastNativeError();
}

DWORD OpenFile::LockDrive() {
    if (m_openedDrive == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // A holder that asks again succeeds at once. The files are checked before the exchange, so a
    // refusal on their account leaves `isLocked` alone, and of two callers that reach the exchange
    // together only one sees false.
    m_holdsLock = m_holdsLock || (!HasFilesInUse(*m_openedDrive) && !m_openedDrive->isLocked.exchange(true));
    return m_holdsLock ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD OpenFile::DismountDrive() {
    // Holding the lock also implies that `m_openedDrive` is set, since LockDrive refuses without
    // it.
    if (!m_holdsLock) {
        return ERROR_ACCESS_DENIED;
    }
    m_openedDrive->isMounted = false;
    return ERROR_SUCCESS;
}

}  // namespace Platform
