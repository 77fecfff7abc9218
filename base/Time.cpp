#include "base/Time.h"

bool Time::IsValid() const {
    return m_dayCarry == 0 && m_hour < HoursPerDay && m_minute < MinutesPerHour && m_second < SecondsPerMinute &&
           m_ticks < TicksPerSecond;
}

std::int32_t Time::GetTotalSeconds() const {
    return m_dayCarry * SecondsPerDay + (m_hour * MinutesPerHour + m_minute) * SecondsPerMinute + m_second;
}

std::uint32_t Time::GetTotalTicks() const {
    return static_cast<std::uint32_t>(GetTotalSeconds()) * TicksPerSecond + m_ticks;
}

void Time::SetTotalTicks(std::uint32_t total) {
    m_ticks = total % TicksPerSecond;
    m_second = static_cast<std::uint8_t>(total / TicksPerSecond % SecondsPerMinute);
    m_minute = static_cast<std::uint8_t>(total / TicksPerMinute % MinutesPerHour);
    m_hour = static_cast<std::uint8_t>(total / TicksPerHour % HoursPerDay);
    m_dayCarry = static_cast<std::int8_t>(total / TicksPerDay);
}
