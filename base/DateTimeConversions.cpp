#include "base/DateTimeConversions.h"

#include <chrono>
#include <cstdlib>
#include <limits>

#include "base/RuntimeTime.h"
#include "platform/win32/Runtime.h"

namespace {

constexpr DateTime Epoch(Time(), Date(1, 1, 2000), Zone());

constexpr int FirstYearOfTm = 1900;
constexpr int LastYear = std::numeric_limits<std::int16_t>::max();
constexpr int MillisecondsPerSecond = 1000;

Zone MakeZone(int minutes, bool west, bool dst) {
    return {std::abs(minutes) / MinutesPerHour, std::abs(minutes) % MinutesPerHour, west, dst};
}

/// The zone is however far the local fields are from the instant. They are Gregorian in every year, unlike a Date.
Zone ZoneOf(const std::tm& local, std::int64_t time) {
    using namespace std::chrono;
    const sys_days day = year(local.tm_year + FirstYearOfTm) / (local.tm_mon + 1) / local.tm_mday;
    const seconds fields =
        day.time_since_epoch() + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    const auto offset = static_cast<int>(round<minutes>(fields - seconds(time)).count());
    return MakeZone(offset, offset<0, local.tm_isdst> 0);
}

}  // namespace

Zone GetLocalZone() {
    TIME_ZONE_INFORMATION zone{};
    const bool isDaylight = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    return MakeZone(zone.Bias + (isDaylight ? zone.DaylightBias : 0), zone.Bias > 0, isDaylight);
}

DateTime GetLocalDateTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return SystemTimeToDateTime(now);
}

std::int64_t DateTimeToSeconds(const DateTime& dateTime) {
    return (dateTime.GetTicks() - Epoch.GetTicks()) / TicksPerSecond;
}

DateTime SecondsToDateTime(std::int32_t seconds) {
    return {Epoch.GetTicks() + std::int64_t{seconds} * TicksPerSecond, GetLocalZone()};
}

DateTime TimeTToDateTime(std::int64_t time) {
    std::tm local{};
    if (!LocalTimeCopy(&time, &local) || local.tm_year < 1 - FirstYearOfTm ||
        local.tm_year > LastYear - FirstYearOfTm) {
        return {};
    }
    return {Time(local.tm_hour, local.tm_min, local.tm_sec),
            Date(local.tm_mday, local.tm_mon + 1, local.tm_year + FirstYearOfTm), ZoneOf(local, time)};
}

DateTime SystemTimeToDateTime(const SYSTEMTIME& time) {
    return {Time(time.wHour, time.wMinute, time.wSecond), Date(time.wDay, time.wMonth, time.wYear), GetLocalZone()};
}

DateTime FileTimeToDateTime(std::uint64_t fileTime) {
    const FILETIME utc = Platform::MakeFileTime(fileTime);
    FILETIME local{};
    SYSTEMTIME fields{};
    return FileTimeToLocalFileTime(&utc, &local) && FileTimeToSystemTime(&local, &fields) ? SystemTimeToDateTime(fields)
                                                                                          : DateTime();
}

std::int64_t DateTimeToTimeT(const DateTime& dateTime) {
    constexpr int RuntimeDecides = -1;
    std::tm local{};
    local.tm_sec = dateTime.GetTime().GetSecond();
    local.tm_min = dateTime.GetTime().GetMinute();
    local.tm_hour = dateTime.GetTime().GetHour();
    local.tm_mday = dateTime.GetDate().GetDay();
    local.tm_mon = dateTime.GetDate().GetMonth() - 1;
    local.tm_year = dateTime.GetDate().GetYear() - FirstYearOfTm;
    local.tm_isdst = RuntimeDecides;
    return _mktime64(&local);
}

void DateTimeToSystemTime(const DateTime& dateTime, SYSTEMTIME& result) {
    const Date& date = dateTime.GetDate();
    const Time& time = dateTime.GetTime();
    result = {
        .wYear = static_cast<WORD>(date.GetYear()),
        .wMonth = static_cast<WORD>(date.GetMonth()),
        .wDayOfWeek = static_cast<WORD>(date.GetWeekday()),
        .wDay = static_cast<WORD>(date.GetDay()),
        .wHour = static_cast<WORD>(time.GetHour()),
        .wMinute = static_cast<WORD>(time.GetMinute()),
        .wSecond = static_cast<WORD>(time.GetSecond()),
        .wMilliseconds = static_cast<WORD>(time.GetTicks() * MillisecondsPerSecond / TicksPerSecond),
    };
}

std::uint64_t DateTimeToFileTime(const DateTime& dateTime) {
    SYSTEMTIME fields{};
    DateTimeToSystemTime(dateTime, fields);
    FILETIME local{};
    FILETIME utc{};
    return SystemTimeToFileTime(&fields, &local) && LocalFileTimeToFileTime(&local, &utc) ? Platform::FileTimeValue(utc)
                                                                                          : 0;
}
