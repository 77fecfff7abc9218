// The runtime library's time functions. A time is a count of seconds since 1970.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

/// Has the runtime read the time zone, on the first call only.
void TzsetOnce();

/// Whether the zone has daylight-saving time, and its standard offset in seconds west of UTC.
int GetDaylight();
long GetTimezone();

/// Each returns the runtime's buffer for the calling thread, or null for a time that it cannot convert.
std::tm* GmTime64(const std::int64_t* time);
std::tm* LocalTime64(const std::int64_t* time);

/// For a time that cannot be converted, each returns false and sets every field to 0.
bool GmTimeCopy(const std::int64_t* time, std::tm* copy);
bool LocalTimeCopy(const std::int64_t* time, std::tm* copy);

/// Each returns `buffer`, which holds the text of asctime, cut to fit; or an empty text when there is none.
char* AscTimeToBuffer(const std::tm* time, char* buffer, std::size_t size);
char* CTimeToBuffer(const std::int64_t* time, char* buffer, std::size_t size);
