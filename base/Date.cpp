#include "base/Date.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "base/Calendar.h"

namespace {

constexpr int DaysPerWeek = 7;
constexpr int WeekdayOfDayZero = 6;
constexpr int LastYear = std::numeric_limits<std::int16_t>::max();

int YearOfDay(std::int64_t number) {
    const std::int64_t withoutLeapDays = number - number / (4 * 365);
    auto year = static_cast<int>(withoutLeapDays / 365 + (number >= 0 ? 1 : -1));
    // The estimate has the right sign, so correcting it never reaches the year 0.
    while (DaysBeforeYear(year) > number) {
        --year;
    }
    while (DaysBeforeYear(year) + DaysInYear(year) <= number) {
        ++year;
    }
    return year;
}

}  // namespace

bool Date::IsValid() const {
    return m_year != 0 && m_month >= 1 && m_month <= MonthsPerYear && m_day >= 1 &&
           m_day <= GetMonthLengths(m_year)[m_month - 1];
}

int Date::GetDayOfYear() const {
    const MonthLengths& lengths = GetMonthLengths(m_year);
    return std::accumulate(lengths.begin(), lengths.begin() + std::clamp(m_month - 1, 0, MonthsPerYear), GetDay());
}

std::int32_t Date::GetDayNumber() const {
    return static_cast<std::int32_t>(DaysBeforeYear(m_year)) + GetDayOfYear() - 1;
}

void Date::SetDayNumber(std::int32_t number) {
    const int year = YearOfDay(number);
    if (std::abs(year) > LastYear) {
        *this = Date();
        return;
    }
    const MonthLengths& lengths = GetMonthLengths(year);
    auto day = static_cast<int>(number - DaysBeforeYear(year));
    int month = 0;
    while (day >= lengths[month]) {
        day -= lengths[month++];
    }
    *this = Date(day + 1, month + 1, year);
}

int Date::GetWeekday() const {
    return (GetDayNumber() % DaysPerWeek + DaysPerWeek + WeekdayOfDayZero) % DaysPerWeek;
}
