#pragma once

#include <compare>
#include <cstdint>
#include <ios>
#include <tuple>

/// A day of the calendar; 1.1.1 by default. Nothing is checked when one is made: IsValid tells.
class Date {
public:
    constexpr Date() = default;
    constexpr Date(int day, int month, int year)
        : m_day(static_cast<std::uint8_t>(day)),
          m_month(static_cast<std::uint8_t>(month)),
          m_year(static_cast<std::int16_t>(year)) {}

    int GetDay() const { return m_day; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    bool IsValid() const;

    /// 1 for the first of January.
    int GetDayOfYear() const;

    /// Days since 1.1.1. A number beyond the years -32767 to 32767 sets the default date.
    std::int32_t GetDayNumber() const;
    void SetDayNumber(std::int32_t number);

    /// 0 for Sunday to 6 for Saturday.
    int GetWeekday() const;

    bool operator==(const Date&) const = default;
    std::strong_ordering operator<=>(const Date& other) const {
        return std::tie(m_year, m_month, m_day) <=> std::tie(other.m_year, other.m_month, other.m_day);
    }

    /// As in "15.3.44BCE". Each returns the state to set on the stream; a failed Read changes nothing.
    std::ios::iostate Write(std::ostream& stream) const;
    std::ios::iostate Read(std::istream& stream);

private:
    std::uint8_t m_day = 1;
    std::uint8_t m_month = 1;
    std::int16_t m_year = 1;
};
