// The calendar's values on narrow streams. Numbers are decimal, whatever the stream's flags and locale. Writing leaves
// the stream's flags and fill character as they were.
#pragma once

#include <iosfwd>

#include "base/DateTime.h"

std::ostream& operator<<(std::ostream& stream, const Date& date);
std::ostream& operator<<(std::ostream& stream, const Time& time);
std::ostream& operator<<(std::ostream& stream, const Zone& zone);
std::ostream& operator<<(std::ostream& stream, const DateTime& dateTime);

/// A text that does not have the form, or a number too large for its field, sets failbit and leaves the value as it
/// was. A value that merely does not exist, such as 31.2.2000, is read.
std::istream& operator>>(std::istream& stream, Date& date);
std::istream& operator>>(std::istream& stream, Time& time);
std::istream& operator>>(std::istream& stream, Zone& zone);
std::istream& operator>>(std::istream& stream, DateTime& dateTime);

/// As in "Saturday January 1, 2000".
void WriteLongDate(std::ostream& stream, const Date& date);

/// January is 1 and Sunday is 0. A number out of range gives "invalid".
void WriteMonthName(std::ostream& stream, int month);
void WriteWeekdayName(std::ostream& stream, int weekday);

/// The older form of a zone, as in "GMT0 East" and "5:30 West DST".
void WriteZoneGmt(std::ostream& stream, const Zone& zone);

/// The text of Time::Write.
void WriteTime(std::ostream& stream, const Time& time);
