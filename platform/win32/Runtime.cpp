/*
 * Maps names of the Windows runtime onto the C library's calls and adapts the results where the
 * two differ.
 */
#include "platform/win32/Runtime.h"

#include <string.h>
#include <time.h>

#include <cstdio>

namespace {

// Shared by _gmtime64 and _localtime64, so a call to either overwrites what the thread got from
// the other.
thread_local std::tm brokenDownTime;

}  // namespace

int _vsnprintf(char* buffer, std::size_t size, const char* format, std::va_list arguments) {
    // The C library returns the length that the whole text needs: "abcd" in 4 bytes gives 4, which
    // leaves no room for the NUL and becomes -1.
    const int length = std::vsnprintf(buffer, size, format, arguments);
    return length >= 0 && static_cast<std::size_t>(length) < size ? length : -1;
}

int strerror_s(char* buffer, std::size_t size, int number) {
    char scratch[256];
    // This strerror_r may return a text of its own instead of filling scratch, so its result is
    // what gets copied.
    std::snprintf(buffer, size, "%s", strerror_r(number, scratch, sizeof scratch));
    return 0;
}

void _tzset() {
    tzset();
}

int _get_daylight(int* hasDaylight) {
    *hasDaylight = daylight;
    return 0;
}

int _get_timezone(long* secondsWest) {
    *secondsWest = timezone;
    return 0;
}

std::tm* _gmtime64(const std::int64_t* time) {
    return gmtime_r(time, &brokenDownTime);
}

std::tm* _localtime64(const std::int64_t* time) {
    return localtime_r(time, &brokenDownTime);
}

std::int64_t _mktime64(std::tm* local) {
    return std::mktime(local);
}

const char* Platform::AscTime(const std::tm* time) {
    thread_local char text[sizeof "Sat Jan  1 00:00:00 2000\n"];
    return asctime_r(time, text);
}
