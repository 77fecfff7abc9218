#include "platform/win32/ProcessExit.h"

#include <cxxabi.h>

#include <atomic>

namespace Platform {
namespace {

// The exit runs every handler that __cxa_atexit registered, the latest first, and the static destructors of each
// library among them. So a handler that is registered once the library has been set up and main has begun runs before
// the library's static destructors. The library is never unloaded, so the handler's code is there whenever it runs.

constinit std::atomic<bool> mayBeExiting{false};

void MarkExit(void* /*unused*/) {
    mayBeExiting.store(true, std::memory_order_relaxed);
}

}  // namespace

void WatchForExit() noexcept {
    static const bool isWatched = abi::__cxa_atexit(&MarkExit, nullptr, nullptr) == 0;
    if (!isWatched) {
        mayBeExiting.store(true, std::memory_order_relaxed);
    }
}

bool ProcessIsExiting() noexcept {
    return mayBeExiting.load(std::memory_order_relaxed);
}

}  // namespace Platform
