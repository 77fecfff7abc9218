#include <cstdlib>
#include <ostream>
#include <span>
#include <string>

#include "base/CalendarText.h"
#include "base/FormattedIo.h"

namespace {

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* WeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const char* NameAt(std::span<const char* const> names, std::size_t index) {
    return index < names.size() ? names[index] : "invalid";
}

struct TwoDigits {
    int value;
};

/// Pads by itself, so that the caller's fill and adjustment stay as they were. A width set before it is dropped.
std::ostream& operator<<(std::ostream& stream, TwoDigits digits) {
    const std::string text = std::to_string(digits.value);
    stream.width(0);
    return stream << (text.size() < 2 ? "0" : "") << text;
}

}  // namespace

std::ios::iostate Date::Write(std::ostream& stream) const {
    const int year = m_year != 0 ? std::abs(m_year) : 1;
    stream << std::to_string(m_day) << '.' << std::to_string(m_month) << '.' << std::to_string(year)
           << (m_year < 0 ? "BCE" : "");
    return stream.rdstate();
}

std::ios::iostate Time::Write(std::ostream& stream) const {
    stream << TwoDigits{m_hour} << ':' << TwoDigits{m_minute} << ':' << TwoDigits{m_second};
    if (m_ticks != 0) {
        stream << '+' << std::to_string(m_ticks) << '/' << std::to_string(TicksPerSecond);
    }
    return stream.rdstate();
}

std::ios::iostate Zone::Write(std::ostream& stream) const {
    stream << "UTC";
    if (GetOffsetMinutes() != 0) {
        stream << (m_west ? '-' : '+') << TwoDigits{m_hours} << ':' << TwoDigits{m_minutes};
    }
    stream << (m_dst ? "DST" : "");
    return stream.rdstate();
}

std::ios::iostate DateTime::Write(std::ostream& stream) const {
    stream << m_time << '-' << m_date << '-' << m_zone;
    return stream.rdstate();
}

std::ostream& operator<<(std::ostream& stream, const Date& date) {
    return FormattedIo(stream, [&] { return date.Write(stream); });
}

std::ostream& operator<<(std::ostream& stream, const Time& time) {
    return FormattedIo(stream, [&] { return time.Write(stream); });
}

std::ostream& operator<<(std::ostream& stream, const Zone& zone) {
    return FormattedIo(stream, [&] { return zone.Write(stream); });
}

std::ostream& operator<<(std::ostream& stream, const DateTime& dateTime) {
    return FormattedIo(stream, [&] { return dateTime.Write(stream); });
}

void WriteLongDate(std::ostream& stream, const Date& date) {
    WriteWeekdayName(stream, date.GetWeekday());
    stream << ' ';
    WriteMonthName(stream, date.GetMonth());
    stream << ' ' << std::to_string(date.GetDay()) << ", " << std::to_string(date.GetYear());
}

void WriteMonthName(std::ostream& stream, int month) {
    stream << NameAt(MonthNames, static_cast<std::size_t>(month) - 1);
}

void WriteWeekdayName(std::ostream& stream, int weekday) {
    stream << NameAt(WeekdayNames, weekday);
}

void WriteZoneGmt(std::ostream& stream, const Zone& zone) {
    stream << (zone.GetOffsetMinutes() == 0 ? "GMT" : "") + std::to_string(zone.GetHours());
    if (zone.GetMinutes() != 0) {
        stream << ':' << TwoDigits{zone.GetMinutes()};
    }
    stream << (zone.IsWest() ? " West" : " East") << (zone.IsDst() ? " DST" : "");
}

void WriteTime(std::ostream& stream, const Time& time) {
    time.Write(stream);
}
