#include "base/DateTime.h"

#include <algorithm>
#include <limits>

namespace {

struct DaysAndTime {
    std::int32_t days;
    Time time;
};

/// The days are rounded down, so the time is never negative.
DaysAndTime SplitTicks(std::int64_t ticks) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t rest = ticks % TicksPerDay;
    const std::int64_t days = ticks / TicksPerDay - (rest < 0 ? 1 : 0);
    return {static_cast<std::int32_t>(std::clamp<std::int64_t>(days, Limits::min(), Limits::max())),
            Time(static_cast<std::uint32_t>(rest < 0 ? rest + TicksPerDay : rest))};
}

std::weak_ordering CompareInstants(DateTime left, const DateTime& right) {
    left.ConvertToZone(right.GetZone());
    return std::tie(left.GetDate(), left.GetTime()) <=> std::tie(right.GetDate(), right.GetTime());
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, const Zone& zone) {
    const auto [days, time] = SplitTicks(ticks);
    m_time = time;
    m_date.SetDayNumber(days);
    ConvertToZone(zone);
}

std::int64_t DateTime::GetTicks() const {
    return std::int64_t{m_date.GetDayNumber()} * TicksPerDay - m_zone.GetOffsetTicks() + m_time.GetTotalTicks();
}

void DateTime::ConvertToZone(const Zone& zone) {
    if (zone == m_zone) {
        return;
    }
    const int shift = zone.GetOffsetTicks() - m_zone.GetOffsetTicks();
    const auto [days, time] = SplitTicks(static_cast<std::int32_t>(m_time.GetTotalTicks() + shift));
    m_time = time;
    if (days != 0) {
        m_date.SetDayNumber(m_date.GetDayNumber() + days);
    }
    m_zone = zone;
}

bool DateTime::operator<(const DateTime& other) const {
    return std::is_lt(CompareInstants(*this, other));
}

bool DateTime::operator<=(const DateTime& other) const {
    return std::is_lteq(CompareInstants(*this, other));
}
