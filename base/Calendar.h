// The rules of the calendar: Julian before 1582 and Gregorian from then on. There is no year 0; the year -1 is 1 BCE.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int MonthsPerYear = 12;
using MonthLengths = std::array<int, MonthsPerYear>;

bool IsLeapYear(int year);
int DaysInYear(int year);

/// October 1582 has 21 days, which are numbered 1 to 21.
const MonthLengths& GetMonthLengths(int year);

/// The days from 1.1.1 to the first of January of `year`; negative for a year before 1.
std::int64_t DaysBeforeYear(int year);

/// The same, as if the Julian calendar had never ended.
std::int64_t DaysBeforeYearJulian(int year);
