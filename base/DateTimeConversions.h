// Between DateTime and the other ways of telling the time. A time that cannot be converted gives the default DateTime.
#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "platform/win32/SystemTime.h"

/// The zone that is in force now, and the time to the second.
Zone GetLocalZone();
DateTime GetLocalDateTime();

/// Seconds since the start of 2000 in UTC. They come back in the zone that is in force now.
std::int64_t DateTimeToSeconds(const DateTime& dateTime);
DateTime SecondsToDateTime(std::int32_t seconds);

/// The local time, in the zone that was in force then.
DateTime TimeTToDateTime(std::int64_t time);

/// Each gives whole seconds, in the zone that is in force now. A FILETIME is in UTC, and is passed as its 64 bits.
DateTime SystemTimeToDateTime(const SYSTEMTIME& time);
DateTime FileTimeToDateTime(std::uint64_t fileTime);

/// These three ignore the zone, and take the fields as local time. On failure a time_t is -1, and a FILETIME 0.
std::int64_t DateTimeToTimeT(const DateTime& dateTime);
void DateTimeToSystemTime(const DateTime& dateTime, SYSTEMTIME& result);
std::uint64_t DateTimeToFileTime(const DateTime& dateTime);
