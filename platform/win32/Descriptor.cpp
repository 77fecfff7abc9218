/*
 * Closes, writes and reads POSIX descriptors so that signals and short transfers do not show.
 */
#include "platform/win32/Descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace Platform {

Descriptor::~Descriptor() {
    const int number = errno;
    Close();
    errno = number;
}

bool Descriptor::Close() noexcept {
    // An interrupted close has freed the descriptor all the same, and must not be repeated.
    return m_descriptor < 0 || close(Detach()) == 0 || errno == EINTR;
}

bool WriteAll(int descriptor, const void* bytes, std::size_t count) noexcept {
    const auto* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, next, count));
        if (written <= 0) {
            // A write that returns 0 sets no errno, so the caller would otherwise read a stale
            // one.
            errno = written == 0 ? ENOSPC : errno;
            return false;
        }
        // A write may be short: after 60 of 100 bytes the next one starts at byte 60 with 40 left.
        next += written;
        count -= written;
    }
    return true;
}

ssize_t ReadSome(int descriptor, void* buffer, std::size_t count) noexcept {
    return TEMP_FAILURE_RETRY(read(descriptor, buffer, count));
}

}  // namespace Platform
