/*
 * Reports time in nanoseconds from the steady clock, or the fixed time in `stoppedAt` while one is
 * set.
 */
#include "platform/win32/PerformanceCounter.h"

#include <chrono>
#include <optional>

#include "platform/win32/InjectedFailure.h"
#include "platform/win32/Steering.h"

namespace {

constinit std::optional<std::chrono::nanoseconds> stoppedAt;

}  // namespace

BOOL QueryPerformanceFrequency(std::int64_t* frequency) {
    if (Platform::FailsByInjection()) {
        return FALSE;
    }
    *frequency = std::nano::den;
    return TRUE;
}

BOOL QueryPerformanceCounter(std::int64_t* count) {
    *count = stoppedAt.value_or(std::chrono::steady_clock::now().time_since_epoch()).count();
    return TRUE;
}

Steering::Change Steering::StopPerformanceCounter(std::chrono::nanoseconds time) {
    // The callable remembers the former value, even an empty one, so that undoing an inner stop
    // brings back the outer one.
    return Change([before = std::exchange(stoppedAt, time)] { stoppedAt = before; });
}
