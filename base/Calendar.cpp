#include "base/Calendar.h"

namespace {

constexpr int ReformYear = 1582;
constexpr int DaysDroppedByReform = 10;
constexpr int DaysPerCommonYear = 365;

constexpr MonthLengths CommonMonths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr MonthLengths LeapMonths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr MonthLengths ReformMonths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 21, 30, 31};

}  // namespace

bool IsLeapYear(int year) {
    const int count = year < 0 ? -1 - year : year;
    return count % 4 == 0 && (year < ReformYear || count % 100 != 0 || count % 400 == 0);
}

int DaysInYear(int year) {
    return DaysPerCommonYear + (IsLeapYear(year) ? 1 : 0) - (year == ReformYear ? DaysDroppedByReform : 0);
}

const MonthLengths& GetMonthLengths(int year) {
    if (year == ReformYear) {
        return ReformMonths;
    }
    return IsLeapYear(year) ? LeapMonths : CommonMonths;
}

std::int64_t DaysBeforeYear(int year) {
    if (year <= ReformYear) {
        return DaysBeforeYearJulian(year);
    }
    // Of the centuries that have ended since the reform, only every fourth kept its leap day.
    const int leapDaysDropped = (year - 1501) / 100 - (year - 1201) / 400;
    return DaysBeforeYearJulian(year) - DaysDroppedByReform - leapDaysDropped;
}

std::int64_t DaysBeforeYearJulian(int year) {
    if (year > 0) {
        const std::int64_t years = year - 1;
        return years * DaysPerCommonYear + years / 4;
    }
    const std::int64_t years = -std::int64_t{year};
    return -(years * DaysPerCommonYear + (years + 3) / 4);
}
