#pragma once

#include <compare>
#include <cstdint>
#include <ios>

inline constexpr int TicksPerSecond = 600;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int MinutesPerHour = 60;
inline constexpr int HoursPerDay = 24;
inline constexpr int SecondsPerDay = SecondsPerMinute * MinutesPerHour * HoursPerDay;
inline constexpr int TicksPerMinute = TicksPerSecond * SecondsPerMinute;
inline constexpr int TicksPerHour = TicksPerMinute * MinutesPerHour;
inline constexpr int TicksPerDay = TicksPerHour * HoursPerDay;

/// A time of day, with the whole days that arithmetic has carried beyond it; midnight by default. Nothing is checked
/// when one is made: IsValid tells.
class Time {
public:
    constexpr Time() = default;
    constexpr Time(int hour, int minute, int second, std::uint32_t ticks = 0, int dayCarry = 0)
        : m_ticks(ticks),
          m_second(static_cast<std::uint8_t>(second)),
          m_minute(static_cast<std::uint8_t>(minute)),
          m_hour(static_cast<std::uint8_t>(hour)),
          m_dayCarry(static_cast<std::int8_t>(dayCarry)) {}
    explicit Time(std::uint32_t totalTicks) { SetTotalTicks(totalTicks); }

    std::uint32_t GetTicks() const { return m_ticks; }
    int GetSecond() const { return m_second; }
    int GetMinute() const { return m_minute; }
    int GetHour() const { return m_hour; }
    int GetDayCarry() const { return m_dayCarry; }
    void ClearDayCarry() { m_dayCarry = 0; }
    bool IsValid() const;

    /// The totals include the day carry. That of the ticks wraps at 32 bits, after some 82 days.
    std::int32_t GetTotalSeconds() const;
    std::uint32_t GetTotalTicks() const;
    void SetTotalTicks(std::uint32_t total);

    bool operator==(const Time& other) const { return GetTotalTicks() == other.GetTotalTicks(); }
    std::weak_ordering operator<=>(const Time& other) const { return GetTotalTicks() <=> other.GetTotalTicks(); }

    Time operator+(const Time& other) const { return Time(GetTotalTicks() + other.GetTotalTicks()); }
    Time operator-(const Time& other) const { return Time(GetTotalTicks() - other.GetTotalTicks()); }
    Time& operator+=(const Time& other) { return *this = *this + other; }
    Time& operator-=(const Time& other) { return *this = *this - other; }

    /// As in "23:59:59+300/600". Each returns the state to set on the stream; a failed Read changes nothing.
    std::ios::iostate Write(std::ostream& stream) const;
    std::ios::iostate Read(std::istream& stream);

private:
    std::uint32_t m_ticks = 0;
    std::uint8_t m_second = 0;
    std::uint8_t m_minute = 0;
    std::uint8_t m_hour = 0;
    std::int8_t m_dayCarry = 0;
};
