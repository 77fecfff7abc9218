#pragma once

#include <sys/single_threaded.h>

#include <atomic>

#include "platform/win32/Types.h"

namespace Platform {

/// True until the process starts a second thread. Until then nothing needs a lock or an atomic instruction, and the C
/// library's own allocator and locks take the same short cut.
inline bool IsSingleThreaded() noexcept {
    return __libc_single_threaded != 0;
}

/// The references to a COM object, which any thread may change.
class ReferenceCount {
public:
    explicit ReferenceCount(ULONG count) noexcept : m_count(count) {}

    /// Each returns the new count.
    ULONG Increment() noexcept { return Add(1); }
    ULONG Decrement() noexcept { return Add(static_cast<ULONG>(-1)); }

private:
    ULONG Add(ULONG step) noexcept {
        if (!IsSingleThreaded()) {
            return m_count += step;
        }
        const ULONG count = m_count.load(std::memory_order_relaxed) + step;
        m_count.store(count, std::memory_order_relaxed);
        return count;
    }

    std::atomic<ULONG> m_count;
};

}  // namespace Platform
