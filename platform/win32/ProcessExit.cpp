#include "platform/win32/ProcessExit.h"

#include <cxxabi.h>

#include <atomic>

namespace Platform {
namespace {

// The exit runs every handler that __cxa_atexit registered, the latest first, and the static destructors of each
// library among them. An unload runs only the handlers registered under the library's own handle. So a handler that is
// registered under a handle of its own, once the library has been set up and main has begun, runs before the library's
// static destructors at exit, and never at unload, which must take it away before its code goes.

/// The handle of the exit handler, which belongs to no library.
constinit char exitHandle = 0;

constinit std::atomic<bool> mayBeExiting{false};
constinit bool isUnloading = false;

void MarkExit(void* /*unused*/) {
    if (!isUnloading) {
        mayBeExiting.store(true, std::memory_order_relaxed);
    }
}

struct Unwatching {
    constexpr Unwatching() noexcept = default;
    Unwatching(const Unwatching&) = delete;
    Unwatching& operator=(const Unwatching&) = delete;

    /// Runs the handler's registration out without marking anything, so that the exit finds nothing of ours to call.
    ~Unwatching() {
        if (!mayBeExiting.load(std::memory_order_relaxed)) {
            isUnloading = true;
            abi::__cxa_finalize(&exitHandle);
        }
    }
};

constinit Unwatching unwatching;

}  // namespace

void WatchForExit() noexcept {
    static const bool isWatched = abi::__cxa_atexit(&MarkExit, nullptr, &exitHandle) == 0;
    if (!isWatched) {
        mayBeExiting.store(true, std::memory_order_relaxed);
    }
}

bool ProcessIsExiting() noexcept {
    return mayBeExiting.load(std::memory_order_relaxed);
}

}  // namespace Platform
