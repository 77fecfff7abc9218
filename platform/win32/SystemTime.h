// The system's two forms of a point in time, the conversions between them, and the local zone.
#pragma once

#include <cstdint>

#include "platform/win32/Types.h"

/// Units of 100 nanoseconds since the start of 1601.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

/// A time of the Gregorian calendar. Sunday is day 0 of the week.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

/// Minutes west of UTC: Bias in standard time, and DaylightBias more while daylight-saving time is in effect.
struct TIME_ZONE_INFORMATION {
    LONG Bias;
    LONG DaylightBias;
};

inline constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
inline constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone);
void GetLocalTime(SYSTEMTIME* time);

/// Each fails on a time that does not exist or lies outside the years 1601 to 30827.
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);

/// Each shifts by the offset that is in force now, whatever the season of the time. It fails outside those years too.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);

namespace Platform {

constexpr std::uint64_t FileTimeValue(const FILETIME& time) {
    return JoinHalves(time.dwHighDateTime, time.dwLowDateTime);
}

constexpr FILETIME MakeFileTime(std::uint64_t value) {
    return {LowHalf(value), HighHalf(value)};
}

}  // namespace Platform
