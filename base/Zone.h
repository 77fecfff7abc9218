#pragma once

#include <cstdint>
#include <ios>

#include "base/Time.h"

/// An offset from UTC; UTC itself by default. The offset includes daylight saving: the flag only says so.
class Zone {
public:
    static constexpr int MaxHours = 13;

    constexpr Zone() = default;
    constexpr Zone(int hours, int minutes, bool west, bool dst)
        : m_hours(static_cast<std::uint8_t>(hours)),
          m_minutes(static_cast<std::uint8_t>(minutes)),
          m_west(west),
          m_dst(dst) {}

    int GetHours() const { return m_hours; }
    int GetMinutes() const { return m_minutes; }
    bool IsWest() const { return m_west; }
    bool IsDst() const { return m_dst; }

    /// A full 60 minutes are accepted.
    bool IsValid() const { return m_hours <= MaxHours && m_minutes <= MinutesPerHour; }

    /// Negative in the west.
    int GetOffsetMinutes() const { return (m_hours * MinutesPerHour + m_minutes) * (m_west ? -1 : 1); }
    int GetOffsetTicks() const { return GetOffsetMinutes() * TicksPerMinute; }

    /// Field by field, so two zones with one offset may differ.
    bool operator==(const Zone&) const = default;

    /// As in "UTC-03:30DST". Each returns the state to set on the stream; a failed Read changes nothing.
    std::ios::iostate Write(std::ostream& stream) const;
    std::ios::iostate Read(std::istream& stream);

private:
    std::uint8_t m_hours = 0;
    std::uint8_t m_minutes = 0;
    bool m_west = false;
    bool m_dst = false;
};
