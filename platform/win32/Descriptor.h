// POSIX descriptors: their owner, and transfers that a signal cannot cut short.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <utility>

namespace Platform {

/// The owner of one descriptor. A negative number, as a failed open() gives it, owns nothing.
class Descriptor {
public:
    Descriptor() noexcept = default;
    explicit Descriptor(int descriptor) noexcept : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(other.Detach()) {}

    /// Leaves errno as it was.
    ~Descriptor();

    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    int Get() const noexcept { return m_descriptor; }
    explicit operator bool() const noexcept { return m_descriptor >= 0; }

    /// Hands the descriptor to the caller.
    int Detach() noexcept { return std::exchange(m_descriptor, -1); }

    /// Closes now, for a writer that must hear of a late failure: false, with errno set. Owns nothing afterwards.
    bool Close() noexcept;

private:
    int m_descriptor = -1;
};

/// Writes all the bytes, or returns false with errno set.
bool WriteAll(int descriptor, const void* bytes, std::size_t count) noexcept;

/// The number of bytes read, 0 at the end of the file, or -1 with errno set.
ssize_t ReadSome(int descriptor, void* buffer, std::size_t count) noexcept;

}  // namespace Platform
