/*
 * Checks the conversions between DateTime and the system's ways of counting time, under zones set
 * through the TZ variable. The fixture saves TZ before each test and restores it afterwards, since
 * it belongs to the whole process. Tests that depend on the zone call LiveIn first, and that also
 * makes the C runtime read the variable again.
 */
#include <chrono>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "base/CalendarText.h"
#include "base/DateTimeConversions.h"
#include "base/RuntimeTime.h"
#include "platform/win32/Runtime.h"

namespace {

// The start of 2000 in UTC, in seconds since 1970.
constexpr std::int64_t StartOf2000 = 946'684'800;
// The same instant in units of 100 nanoseconds since 1601: (946684800 + 11644473600) times
// 10000000.
constexpr std::uint64_t FileTimeOf2000 = 125'911'584'000'000'000;

// Written as rules, so that no zone files are needed.
constexpr char CentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";
// In these rules a minus sign means east of Greenwich, so this is UTC+5:30.
constexpr char India[] = "IST-5:30";
// Summer time starts 48 hours before 1 January and ends 72 hours after the start of 31 December,
// so it covers the whole year. The offset is then 3:30 less one hour, 2:30 west.
constexpr char AlwaysSummerInTheWest[] = "NST3:30NDT,J1/-48,J365/72";

class DateTimeConversions : public testing::Test {
protected:
    void SetUp() override {
        if (const char* const zone = std::getenv("TZ")) {
            // Kept as a copy, because setenv may invalidate what getenv returned. An empty
            // optional means that TZ was not set, so TearDown removes it again.
            m_zoneBefore = zone;
        }
    }

    void TearDown() override { LiveIn(m_zoneBefore ? m_zoneBefore->c_str() : nullptr); }

    static void LiveIn(const char* zone) {
        ASSERT_EQ(zone != nullptr ? setenv("TZ", zone, 1) : unsetenv("TZ"), 0);
        _tzset();
    }

private:
    std::optional<std::string> m_zoneBefore;
};

TEST_F(DateTimeConversions, EveryFormGivesTheLocalTimeAndComesBack) {
    const std::pair<const char*, DateTime> cases[] = {
        {"UTC0", {{}, {1, 1, 2000}, {}}},
        {India, {{5, 30, 0}, {1, 1, 2000}, {5, 30, false, false}}},
        {AlwaysSummerInTheWest, {{21, 30, 0}, {31, 12, 1999}, {2, 30, true, true}}},
    };
    for (const auto& [zone, local] : cases) {
        SCOPED_TRACE(zone);
        LiveIn(zone);
        EXPECT_EQ(SecondsToDateTime(0), local);
        EXPECT_EQ(TimeTToDateTime(StartOf2000), local);
        // One unit short of a full second; the fraction is dropped.
        EXPECT_EQ(FileTimeToDateTime(FileTimeOf2000 + 9'999'999), local);
        EXPECT_EQ(DateTimeToSeconds(local), 0);

        // The time_t and FILETIME conversions take the fields as local time and pay no heed to the
        // zone in the value, so a wrong one must change nothing.
        const DateTime zoneIgnored(local.GetTime(), local.GetDate(), {9, 0, true, false});
        EXPECT_EQ(DateTimeToTimeT(zoneIgnored), StartOf2000);
        EXPECT_EQ(DateTimeToFileTime(zoneIgnored), FileTimeOf2000);

        // The clock moves on between the two readings, hence a tolerance of a minute.
        const std::int64_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        EXPECT_LT(std::abs(DateTimeToSeconds(GetLocalDateTime()) + StartOf2000 - now), 60);
    }
}

TEST_F(DateTimeConversions, ATimeTCarriesTheZoneOfItsOwnSeason) {
    LiveIn(CentralEurope);
    // January to June of 2000 have 182 days, so this is 1 July, when the offset of two hours
    // already contains the summer hour.
    constexpr std::int64_t Summer = StartOf2000 + 182 * SecondsPerDay;
    EXPECT_EQ(TimeTToDateTime(StartOf2000), DateTime({1, 0, 0}, {1, 1, 2000}, {1, 0, false, false}));
    EXPECT_EQ(TimeTToDateTime(Summer), DateTime({2, 0, 0}, {1, 7, 2000}, {2, 0, false, true}));
    EXPECT_EQ(DateTimeToTimeT(TimeTToDateTime(Summer)), Summer);
}

TEST_F(DateTimeConversions, SecondsCoverTheirWholeRangeAndRoundTowardsTheEpoch) {
    for (const std::int32_t seconds : {INT32_MIN, -1, INT32_MAX}) {
        EXPECT_EQ(DateTimeToSeconds(SecondsToDateTime(seconds)), seconds);
    }
    // This is 300 of 600 ticks before the start of 2000, or -0.5 seconds; rounding down would give
    // -1.
    EXPECT_EQ(DateTimeToSeconds({{23, 59, 59, 300}, {31, 12, 1999}, {}}), 0);
}

TEST_F(DateTimeConversions, ASystemTimeGetsTheWeekdayAndMilliseconds) {
    SYSTEMTIME fields{};
    // 300 ticks are half a second, hence 500 milliseconds, and the weekday is 6 for Saturday
    // because Sunday is 0.
    DateTimeToSystemTime({{1, 2, 3, 300}, {1, 1, 2000}, {}}, fields);
    EXPECT_EQ(fields.wDayOfWeek, 6);
    EXPECT_EQ(fields.wMilliseconds, 500);
}

TEST_F(DateTimeConversions, WhatCannotBeConvertedGivesADefault) {
    // About 63000 years, more than a Date can hold in either direction.
    constexpr std::int64_t BeyondTheCalendar = 2'000'000'000'000;
    for (const std::int64_t time : {INT64_MIN, INT64_MAX, BeyondTheCalendar, -BeyondTheCalendar}) {
        EXPECT_EQ(TimeTToDateTime(time), DateTime()) << time;
    }
    EXPECT_EQ(FileTimeToDateTime(UINT64_MAX), DateTime());
    // This would fall near the year 30828, which a Date could hold, but it is refused all the
    // same.
    EXPECT_EQ(FileTimeToDateTime(INT64_MAX), DateTime());
    EXPECT_EQ(DateTimeToFileTime(DateTime()), 0U);

    const std::int64_t never = INT64_MAX;
    std::tm fields{};
    char text[] = "untouched";
    EXPECT_FALSE(GmTimeCopy(&never, &fields));
    // On failure the buffer is emptied, so the caller does not see its old contents.
    EXPECT_STREQ(CTimeToBuffer(&never, text, sizeof text), "");
}

TEST_F(DateTimeConversions, TheRuntimeWrappersFollowTheZone) {
    LiveIn(CentralEurope);
    // Counted in seconds west of UTC and without the summer hour, so one hour east is -3600.
    EXPECT_EQ(GetTimezone(), -3600);
    // Tells that the zone has summer time at some point in the year, not that it applies now.
    EXPECT_NE(GetDaylight(), 0);

    std::tm utc{};
    char text[32];
    ASSERT_TRUE(GmTimeCopy(&StartOf2000, &utc));
    EXPECT_STREQ(CTimeToBuffer(&StartOf2000, text, sizeof text), "Sat Jan  1 01:00:00 2000\n");
    // A size of 14 leaves room for 13 characters and the terminating NUL, so the text is cut off.
    EXPECT_STREQ(AscTimeToBuffer(&utc, text, 14), "Sat Jan  1 00");
}

}  // namespace
