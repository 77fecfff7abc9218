/*
 * Supplies the path, error and permission helpers behind the file calls. A WriteGrant holds one
 * process-wide lock for its whole life, so no other grant can change a mode between its saving and
 * its restoring. The lock is recursive because DespiteReadOnly may build several grants on one
 * thread.
 */
#include "platform/win32/NativeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Platform {
namespace {

// One thread must not take a permission back while another relies on it.
std::recursive_mutex grantsLock;

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // At least one character is kept, so that the root does not become empty: "/a" gives "/",
    // "/a/b" gives "/a".
    return slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
}

std::string PathOf(const Descriptor& file) {
    return "/proc/self/fd/" + std::to_string(file.Get());
}

DWORD ResolveLinks(const std::string& path, std::string& resolved) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) {
        return LastNativeError();
    }
    resolved = buffer;
    return ERROR_SUCCESS;
}

DWORD LastNativeError() {
    return ErrorFromErrno(errno);
}

DWORD LastNativeError(const std::string& path) {
    const DWORD error = LastNativeError();
    return error == ERROR_FILE_NOT_FOUND && access(FolderOf(path).c_str(), F_OK) != 0 ? ERROR_PATH_NOT_FOUND : error;
}

WriteGrant::WriteGrant(const std::string& path) : m_turn(grantsLock) {
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file && fstat(file.Get(), &status) == 0 && IsReadOnly(status.st_mode) &&
        fchmod(file.Get(), status.st_mode | S_IWUSR) == 0) {
        // Filled only after the mode has really been changed, which is how the destructor knows
        // that there is something to restore.
        m_file = std::move(file);
        m_mode = status.st_mode;
    }
}

WriteGrant::~WriteGrant() {
    if (m_file) {
        const int number = errno;
        fchmod(m_file.Get(), m_mode);
        errno = number;
    }
}

}  // namespace Platform
