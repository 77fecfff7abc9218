// Between FILETIME and the times that this system keeps for files.
#pragma once

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/win32/SystemTime.h"

namespace Platform {

inline constexpr std::int64_t FileTimeUnitsPerSecond = 10'000'000;
inline constexpr std::int64_t NanosecondsPerFileTimeUnit = 100;
inline constexpr std::int64_t SecondsFrom1601To1970 = 11'644'473'600;

/// A time that a FILETIME cannot hold becomes the nearest that it can.
constexpr FILETIME ToFileTime(const timespec& time) {
    constexpr std::int64_t Latest = std::numeric_limits<std::int64_t>::max() / FileTimeUnitsPerSecond - 1;
    const auto seconds = std::clamp<std::int64_t>(time.tv_sec, -SecondsFrom1601To1970, Latest - SecondsFrom1601To1970);
    return MakeFileTime((seconds + SecondsFrom1601To1970) * FileTimeUnitsPerSecond +
                        time.tv_nsec / NanosecondsPerFileTimeUnit);
}

constexpr timespec ToNativeTime(const FILETIME& time) {
    const std::uint64_t units = FileTimeValue(time);
    return {static_cast<std::time_t>(units / FileTimeUnitsPerSecond) - SecondsFrom1601To1970,
            static_cast<long>(units % FileTimeUnitsPerSecond) * NanosecondsPerFileTimeUnit};
}

}  // namespace Platform
