#include <istream>
#include <limits>

#include "base/CalendarText.h"
#include "base/FormattedIo.h"
#include "base/StreamReading.h"

namespace {

constexpr unsigned LargestByte = std::numeric_limits<std::uint8_t>::max();
constexpr int LowestYear = std::numeric_limits<std::int16_t>::min();
constexpr int HighestYear = std::numeric_limits<std::int16_t>::max();

bool ReadField(std::istream& stream, int& field, unsigned largest = LargestByte) {
    unsigned value = 0;
    if (!ReadUnsigned(stream, value) || value > largest) {
        return false;
    }
    field = static_cast<int>(value);
    return true;
}

bool ReadYear(std::istream& stream, int& year) {
    if (!ReadField(stream, year, -LowestYear)) {
        return false;
    }
    year = MatchText(stream, "BCE") ? -year : year;
    return year <= HighestYear;
}

/// Any proper fraction of a second will do.
bool ReadTicks(std::istream& stream, std::uint32_t& ticks) {
    unsigned numerator = 0;
    unsigned denominator = 0;
    if (!ReadUnsigned(stream, numerator) || !MatchText(stream, "/") || !ReadUnsigned(stream, denominator) ||
        numerator >= denominator) {
        return false;
    }
    ticks = static_cast<std::uint32_t>(std::uint64_t{numerator} * TicksPerSecond / denominator);
    return true;
}

bool ReadOffset(std::istream& stream, int& hours, int& minutes) {
    return ReadField(stream, hours, Zone::MaxHours) &&
           (!MatchText(stream, ":") || ReadField(stream, minutes, MinutesPerHour - 1));
}

template <typename Value>
std::ios::iostate StoreIf(bool wasRead, Value& target, const Value& value) {
    if (!wasRead) {
        return std::ios::failbit;
    }
    target = value;
    return std::ios::goodbit;
}

}  // namespace

std::ios::iostate Date::Read(std::istream& stream) {
    int day = 0;
    int month = 0;
    int year = 0;
    const bool wasRead = ReadField(stream, day) && MatchText(stream, ".") && ReadField(stream, month) &&
                         MatchText(stream, ".") && ReadYear(stream, year);
    return StoreIf(wasRead, *this, Date(day, month, year));
}

std::ios::iostate Time::Read(std::istream& stream) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::uint32_t ticks = 0;
    const bool wasRead = ReadField(stream, hour) && MatchText(stream, ":") && ReadField(stream, minute) &&
                         MatchText(stream, ":") && ReadField(stream, second) &&
                         (!MatchText(stream, "+") || ReadTicks(stream, ticks));
    return StoreIf(wasRead, *this, Time(hour, minute, second, ticks));
}

std::ios::iostate Zone::Read(std::istream& stream) {
    if (!MatchText(stream, "UTC")) {
        return std::ios::failbit;
    }
    int hours = 0;
    int minutes = 0;
    const bool west = MatchText(stream, "-");
    const bool wasRead = !(west || MatchText(stream, "+")) || ReadOffset(stream, hours, minutes);
    return StoreIf(wasRead, *this, Zone(hours, minutes, west, wasRead && MatchText(stream, "DST")));
}

std::ios::iostate DateTime::Read(std::istream& stream) {
    DateTime value;
    const bool wasRead = stream >> value.m_time && MatchText(stream, "-") && stream >> value.m_date &&
                         MatchText(stream, "-") && stream >> value.m_zone;
    return StoreIf(wasRead, *this, value) | stream.rdstate();
}

std::istream& operator>>(std::istream& stream, Date& date) {
    return FormattedIo(stream, [&] { return date.Read(stream); });
}

std::istream& operator>>(std::istream& stream, Time& time) {
    return FormattedIo(stream, [&] { return time.Read(stream); });
}

std::istream& operator>>(std::istream& stream, Zone& zone) {
    return FormattedIo(stream, [&] { return zone.Read(stream); });
}

std::istream& operator>>(std::istream& stream, DateTime& dateTime) {
    return FormattedIo(stream, [&] { return dateTime.Read(stream); });
}
