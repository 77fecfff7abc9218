// The functions that the Windows runtime library has beyond standard C.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ctime>

/// The length of the text, or -1 when the format fails or the text and its NUL do not fit.
[[gnu::format(printf, 3, 0)]] int _vsnprintf(char* buffer, std::size_t size, const char* format,
                                             std::va_list arguments);

/// The text of an errno value, cut to fit. Returns 0.
int strerror_s(char* buffer, std::size_t size, int number);

void _tzset();

/// Each returns 0. The values are whether the zone ever has daylight-saving time, and its seconds west of UTC.
int _get_daylight(int* hasDaylight);
int _get_timezone(long* secondsWest);

/// Each fills and returns the calling thread's one buffer, or returns null for a time that it cannot convert.
std::tm* _gmtime64(const std::int64_t* time);
std::tm* _localtime64(const std::int64_t* time);

/// Seconds since 1970 for a local time, or -1.
std::int64_t _mktime64(std::tm* local);

namespace Platform {

/// The runtime's asctime. Unlike the C library's, it writes into a buffer of the calling thread. Null on failure.
const char* AscTime(const std::tm* time);

}  // namespace Platform
