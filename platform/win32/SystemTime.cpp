/*
 * Does its arithmetic in signed counts of 100 nanoseconds since the start of 1601 and converts to
 * and from the Win32 structures at the edges. Conversions that can fail pass through IsInRange,
 * and a refusal sets the last error and leaves the result untouched. The local offset comes from
 * the C library for the present moment.
 */
#include "platform/win32/SystemTime.h"

#include <time.h>

#include <chrono>

#include "platform/win32/Errors.h"

namespace {

using namespace std::chrono;
using Units = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr year FirstYear{1601};
constexpr year LastYear{30827};
constexpr sys_days FirstDay = FirstYear / January / 1;
// The midnight after the last day, so it is itself out of range.
constexpr Units EndOfRange = sys_days(LastYear / December / 31) + days(1) - FirstDay;

BOOL Refuse() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

Units UnitsOf(const FILETIME& time) {
    // A value with its top bit set turns negative here, which IsInRange then rejects.
    return Units(static_cast<std::int64_t>(Platform::FileTimeValue(time)));
}

bool IsInRange(Units time) {
    return time >= Units::zero() && time < EndOfRange;
}

BOOL Store(Units time, FILETIME* result) {
    if (!IsInRange(time)) {
        return Refuse();
    }
    *result = Platform::MakeFileTime(time.count());
    return TRUE;
}

BOOL Shift(const FILETIME& time, minutes offset, FILETIME* result) {
    // The input is checked as well as the sum. Otherwise a time just past the end could be shifted
    // back into range and accepted.
    return IsInRange(UnitsOf(time)) ? Store(UnitsOf(time) + offset, result) : Refuse();
}

SYSTEMTIME Split(Units time) {
    // Whole days give the date and the remainder gives the clock. Anything below a millisecond is
    // dropped: 15,000 units, or 1.5 ms, become 1 ms.
    const sys_days day = FirstDay + floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<milliseconds>(time % days(1)));
    return {
        .wYear = static_cast<WORD>(int{date.year()}),
        .wMonth = static_cast<WORD>(unsigned{date.month()}),
        .wDayOfWeek = static_cast<WORD>(weekday(day).c_encoding()),
        .wDay = static_cast<WORD>(unsigned{date.day()}),
        .wHour = static_cast<WORD>(clock.hours().count()),
        .wMinute = static_cast<WORD>(clock.minutes().count()),
        .wSecond = static_cast<WORD>(clock.seconds().count()),
        .wMilliseconds = static_cast<WORD>(clock.subseconds().count()),
    };
}

tm LocalFields(system_clock::time_point instant) {
    const time_t time = system_clock::to_time_t(instant);
    tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

minutes OffsetOf(const tm& fields) {
    // tm_gmtoff counts seconds east of UTC, the opposite sign to the Win32 bias.
    return duration_cast<minutes>(seconds(fields.tm_gmtoff));
}

minutes CurrentOffset() {
    return OffsetOf(LocalFields(system_clock::now()));
}

}  // namespace

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone) {
    const tm now = LocalFields(system_clock::now());
    const bool isDaylight = now.tm_isdst > 0;
    const auto bias = static_cast<LONG>(-OffsetOf(now).count());
    // In New York's summer the offset is -240 minutes, so bias is 240. The C library's timezone,
    // 18,000 seconds, gives a Bias of 300, and DaylightBias becomes 240 - 300 = -60.
    zone->Bias = isDaylight ? static_cast<LONG>(duration_cast<minutes>(seconds(timezone)).count()) : bias;
    zone->DaylightBias = bias - zone->Bias;
    return isDaylight ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

void GetLocalTime(SYSTEMTIME* time) {
    const system_clock::time_point now = system_clock::now();
    *time = Split(floor<Units>(now) - FirstDay + OffsetOf(LocalFields(now)));
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
    if (!IsInRange(UnitsOf(*fileTime))) {
        return Refuse();
    }
    *systemTime = Split(UnitsOf(*fileTime));
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
    const SYSTEMTIME& time = *systemTime;
    // The calendar's own types would wrap a number that is far too large.
    if (time.wYear < int{FirstYear} || time.wYear > int{LastYear} || time.wMonth > 12 || time.wDay > 31 ||
        time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 || time.wMilliseconds > 999) {
        return Refuse();
    }
    // A month or day of 0 and dates such as 30 February pass the limits above, and date.ok()
    // catches them below. The given day of the week is ignored.
    const year_month_day date = year(time.wYear) / time.wMonth / time.wDay;
    const Units clock =
        hours(time.wHour) + minutes(time.wMinute) + seconds(time.wSecond) + milliseconds(time.wMilliseconds);
    return date.ok() ? Store(sys_days(date) - FirstDay + clock, fileTime) : Refuse();
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    return Shift(*utc, CurrentOffset(), local);
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
    return Shift(*local, -CurrentOffset(), utc);
}
