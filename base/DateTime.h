#pragma once

#include <cstdint>
#include <ios>

#include "base/Date.h"
#include "base/Time.h"
#include "base/Zone.h"

/// A time and a date as they are reckoned in a zone; the start of 1.1.1 in UTC by default.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr DateTime(const Time& time, const Date& date, const Zone& zone)
        : m_time(time), m_date(date), m_zone(zone) {}

    /// The instant of GetTicks, expressed in `zone`. Beyond the calendar's years the date is 1.1.1.
    DateTime(std::int64_t ticks, const Zone& zone);

    const Time& GetTime() const { return m_time; }
    const Date& GetDate() const { return m_date; }
    const Zone& GetZone() const { return m_zone; }
    bool IsValid() const { return m_time.IsValid() && m_date.IsValid() && m_zone.IsValid(); }

    /// Ticks since the start of 1.1.1 in UTC.
    std::int64_t GetTicks() const;

    /// Keeps the instant.
    void ConvertToZone(const Zone& zone);

    /// Equality goes by the parts and order by the instant, so one instant in two zones is neither equal nor less.
    bool operator==(const DateTime&) const = default;
    bool operator<(const DateTime& other) const;
    bool operator<=(const DateTime& other) const;

    /// As in "09:05:00-1.1.2000-UTC". Each returns the state to set on the stream; a failed Read changes nothing.
    std::ios::iostate Write(std::ostream& stream) const;
    std::ios::iostate Read(std::istream& stream);

private:
    Time m_time;
    Date m_date;
    Zone m_zone;
};
