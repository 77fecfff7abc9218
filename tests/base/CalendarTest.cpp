/*
 * Checks the calendar arithmetic: day numbers, weekdays, validity, times and instants in different
 * zones. Dates from November 1582 on are compared with std::chrono, earlier ones with a table of
 * Julian dates. Day 0 is 1.1.1, there is no year 0, and 21.10.1582 is followed directly by
 * 1.11.1582. The expected numbers below all rest on these rules and on 600 ticks to the second.
 */
#include <chrono>
#include <climits>

#include <gtest/gtest.h>

#include "base/Calendar.h"
#include "base/CalendarText.h"

namespace {

const Zone Utc;
// The arguments are hours, minutes, whether the zone lies west, and whether it is on summer time.
const Zone OneEast(1, 0, false, false);

Date DateOfDay(std::int32_t number) {
    // A SetDayNumber that did nothing would leave 9.9.9 behind, which the loops over days and
    // years never expect.
    Date date(9, 9, 9);
    date.SetDayNumber(number);
    return date;
}

TEST(Calendar, SinceTheReformItAgreesWithTheStandardLibrary) {
    using namespace std::chrono;
    // Ties the two counts together at 1.1.2000, which is day 730121 here.
    const sys_days dayZero = sys_days(2000y / 1 / 1) - days(730121);
    const sys_days last = 32767y / 12 / 31;
    // Every day of two whole cycles of leap years, and a sample of the rest.
    for (sys_days day = 1582y / 11 / 1; day <= last; day += days(day < 2400y / 1 / 1 ? 1 : 97)) {
        const year_month_day fields(day);
        const Date date(unsigned{fields.day()}, unsigned{fields.month()}, int{fields.year()});
        const auto number = static_cast<std::int32_t>((day - dayZero).count());
        ASSERT_EQ(date.GetDayNumber(), number) << date;
        ASSERT_EQ(DateOfDay(number), date);
        ASSERT_EQ(date.GetWeekday(), static_cast<int>(weekday(day).c_encoding())) << date;
    }
}

TEST(Calendar, EveryYearBeginsWhereTheOneBeforeEnds) {
    // After the year -1 the step is 2, which takes the loop to year 1 and leaves `before` at -1.
    for (int before = -32767, year = before + 1; year <= 32767; before = year, year += year == -1 ? 2 : 1) {
        const Date first(1, 1, year);
        const Date last(31, 12, before);
        ASSERT_EQ(DateOfDay(first.GetDayNumber()), first);
        ASSERT_EQ(DateOfDay(first.GetDayNumber() - 1), last);
        ASSERT_EQ(last.GetDayOfYear(), DaysInYear(before));
        ASSERT_LT(last, first);
    }
}

TEST(Calendar, BeforeTheReformItIsJulian) {
    // Each case is a date, its day number and its weekday, with Sunday as 0. The year -1 is a leap
    // year, hence -366 for its first day; the four years from -4 to -1 make 1461 days.
    const std::tuple<Date, int, int> cases[] = {
        {{1, 1, 1}, 0, 6},          {{31, 12, -1}, -1, 5},       {{1, 1, -1}, -366, 4},      {{1, 1, -4}, -1461, 1},
        {{4, 10, 1582}, 577736, 4}, {{21, 10, 1582}, 577753, 0}, {{1, 11, 1582}, 577754, 1},
    };
    for (const auto& [date, number, weekday] : cases) {
        EXPECT_EQ(date.GetDayNumber(), number) << date;
        EXPECT_EQ(date.GetWeekday(), weekday) << date;
    }
    // The calendars were 10 days apart at the reform, and 1700, 1800 and 1900 are leap years in
    // the Julian one alone, which makes 13.
    EXPECT_EQ(DaysBeforeYearJulian(2000) - DaysBeforeYear(2000), 13);
}

TEST(Calendar, OnlyValuesThatExistAreValid) {
    // 1500 is a leap year by the Julian rule and 1600 by the Gregorian one. Before year 1 the leap
    // years are -1, -5 and so on, as no year 0 is counted.
    for (const Date date : {Date(29, 2, 1500), Date(29, 2, 1600), Date(29, 2, -5), Date(21, 10, 1582)}) {
        EXPECT_TRUE(date.IsValid()) << date;
    }
    for (const Date date : {Date(29, 2, 1700), Date(29, 2, -4), Date(22, 10, 1582), Date(0, 1, 1), Date(1, 0, 1),
                            Date(1, 13, 1), Date(1, 1, 0)}) {
        EXPECT_FALSE(date.IsValid()) << date;
    }
    // Each time has one field just outside its range; the fifth is the day carry.
    for (const Time time : {Time(24, 0, 0), Time(0, 60, 0), Time(0, 0, 60), Time(0, 0, 0, 600), Time(0, 0, 0, 0, -1)}) {
        EXPECT_FALSE(DateTime(time, Date(), Utc).IsValid()) << time;
    }
    EXPECT_TRUE(DateTime(Time(23, 59, 59, 599), Date(), Zone(13, 60, true, true)).IsValid());
    EXPECT_FALSE(DateTime(Time(), Date(), Zone(14, 0, false, false)).IsValid());
}

TEST(Calendar, NumbersBeyondItsRangeDoNoHarm) {
    // A month past December counts as the whole year gone by: 365 days of 2001 plus day 1.
    EXPECT_EQ(Date(1, 255, 2001).GetDayOfYear(), 366);
    EXPECT_EQ(Date(1, 0, 2001).GetDayOfYear(), 1);
    // The last two are the first numbers past either end of the calendar.
    for (const int number :
         {INT_MIN, INT_MAX, Date(31, 12, 32767).GetDayNumber() + 1, Date(1, 1, -32767).GetDayNumber() - 1}) {
        EXPECT_EQ(DateOfDay(number), Date());
    }
    EXPECT_EQ(DateTime(INT64_MIN, Utc).GetDate(), Date());
    EXPECT_EQ(DateTime(INT64_MAX, Utc).GetDate(), Date());
}

TEST(Calendar, TimesCarryWholeDays) {
    // 599 + 1 ticks make a second and 23 + 1 hours make a day, so the sum is one day and one
    // second: 51840000 + 600 ticks.
    Time time = Time(23, 0, 0, 599) + Time(1, 0, 0, 1);
    EXPECT_EQ(time.GetDayCarry(), 1);
    EXPECT_EQ(time.GetTotalTicks(), 51840600U);
    EXPECT_EQ(time - Time(0, 0, 2), Time(23, 59, 59));
    // The day carry takes part in the comparison; without it 0:00:01 would be the smaller.
    EXPECT_LT(Time(23, 59, 59), time);
    time.ClearDayCarry();
    EXPECT_EQ(time, Time(0, 0, 1));
}

TEST(Calendar, AnInstantIsTheSameInEveryZone) {
    // The last pair crosses the reform: both are noon UTC on 21.10.1582, yet one reads 20 October
    // and the other 1 November. In the second pair the summer time flag adds nothing to the offset
    // of 3:30.
    const std::pair<DateTime, DateTime> cases[] = {
        {{{23, 30, 0}, {31, 12, 2009}, Utc}, {{0, 30, 0}, {1, 1, 2010}, OneEast}},
        {{{0, 0, 0, 5}, {1, 1, 1}, Utc}, {{20, 30, 0, 5}, {31, 12, -1}, {3, 30, true, true}}},
        {{{23, 0, 0}, {20, 10, 1582}, {13, 0, true, false}}, {{1, 0, 0}, {1, 11, 1582}, {13, 0, false, false}}},
    };
    for (const auto& [here, there] : cases) {
        EXPECT_EQ(DateTime(here.GetTicks(), there.GetZone()), there);
        DateTime moved = there;
        moved.ConvertToZone(here.GetZone());
        EXPECT_EQ(moved, here);

        // Ordering goes by the instant, equality by the fields and the zone, so these two are
        // neither less nor equal.
        EXPECT_TRUE(here <= there && there <= here && !(here < there) && here != there) << here;
        const DateTime later(here.GetTicks() + 1, there.GetZone());
        EXPECT_TRUE(here < later && !(later <= here)) << here;
    }
    // Midnight UTC of day 730121, times 86400 seconds, times 600 ticks.
    EXPECT_EQ(DateTime({1, 0, 0}, {1, 1, 2000}, OneEast).GetTicks(), 37849472640000);
}

}  // namespace
