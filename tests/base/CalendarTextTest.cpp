/*
 * Checks how dates, times and zones are written to streams and read back. ExpectForm writes a
 * value and hands the text to ExpectRead, so both directions are tied to one form; ExpectRefused
 * covers texts that must fail and leave the value alone. The remaining tests cover the forms that
 * are only written, the exception masks of streams, and the low-level reading of blanks and
 * decimals.
 */
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/CalendarText.h"
#include "base/StreamReading.h"

namespace {

template <typename Value>
void ExpectRead(const std::string& text, const Value& expected, const std::string& rest = "") {
    std::istringstream stream(text);
    Value value;
    EXPECT_TRUE(stream >> value) << text;
    EXPECT_EQ(value, expected);
    // The iterator reads the buffer directly, so it also works when the reader has set eofbit.
    // What it finds is what the reader left for the next one.
    EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}), rest);
}

/// The caller's next field comes out as though nothing had been written before it.
void ExpectLayoutKept(std::ostream& stream) {
    std::ostringstream next;
    // The layout is copied to a second stream so that the probe does not end up in the text under
    // test.
    next.copyfmt(stream);
    next << std::setw(5) << 42;
    EXPECT_EQ(next.str(), "   42");
}

template <typename Value>
void ExpectForm(const Value& value, const std::string& text) {
    std::ostringstream stream;
    // These flags would spoil the output if the writer used them as they stand; it must ignore
    // them and put them back.
    const std::ios::fmtflags flags = (stream << std::hex << std::left << std::showpos).flags();
    stream << value;
    EXPECT_EQ(stream.str(), text);
    EXPECT_EQ(stream.flags(), flags);
    EXPECT_EQ(stream.fill(), ' ');
    ExpectRead(text, value);
}

template <typename Value>
void ExpectRefused(const Value& before, std::initializer_list<const char*> texts) {
    for (const char* const text : texts) {
        std::istringstream stream(text);
        // The reader must not store the fields it has read before the one that fails.
        Value value = before;
        EXPECT_FALSE(stream >> value) << text;
        EXPECT_EQ(value, before) << text;
    }
}

template <typename Value>
std::string Written(void (*write)(std::ostream&, const Value&), const Value& value) {
    std::ostringstream stream;
    write(stream, value);
    ExpectLayoutKept(stream);
    return stream.str();
}

TEST(CalendarText, WhatIsWrittenIsReadBack) {
    ExpectForm(Date(15, 3, -44), "15.3.44BCE");
    // Neither 31 February nor 25:61:61 exists: writing and reading go by the form and do not ask
    // whether the value is valid.
    ExpectForm(Date(31, 2, -32768), "31.2.32768BCE");
    ExpectForm(Time(9, 5, 0), "09:05:00");
    ExpectForm(Time(25, 61, 61, 300), "25:61:61+300/600");
    // An offset of zero is left out, and so are ticks of zero in a time.
    ExpectForm(Zone(0, 0, false, true), "UTCDST");
    ExpectForm(Zone(3, 30, true, true), "UTC-03:30DST");
    ExpectForm(DateTime({9, 5, 0}, {1, 1, 2000}, {}), "09:05:00-1.1.2000-UTC");
    ExpectForm(DateTime({9, 5, 0}, {1, 1, 2000}, {1, 0, false, false}), "09:05:00-1.1.2000-UTC+01:00");
    // Year 0 is written as 1, and "1.1.1" would be read back as year 1, so this case cannot go
    // through ExpectForm.
    EXPECT_EQ(testing::PrintToString(Date(1, 1, 0)), "1.1.1");
}

TEST(CalendarText, ReadingTakesLooserFormsAndNoMoreThanItNeeds) {
    // "BC" is not the whole mark "BCE", so it stays in the stream and the year stays positive.
    ExpectRead(" 01.02.3BC", Date(1, 2, 3), "BC");
    // The fraction is turned into ticks of 1/600 second: 1/2 gives 300.
    ExpectRead("9:5:0+1/2 ", Time(9, 5, 0, 300), " ");
    // 600 times 4000000000 needs more than 32 bits, and the result is cut to 599 and not rounded
    // up to a full second.
    ExpectRead("0:0:0+4000000000/4000000001", Time(0, 0, 0, 599));
    ExpectRead("UTC+5DS!", Zone(5, 0, false, false), "DS!");
    ExpectRead("1:2:3- 4.5.6- UTC", DateTime({1, 2, 3}, {4, 5, 6}, {}));
}

TEST(CalendarText, ATextThatDoesNotFitFailsAndChangesNothing) {
    // 257 and 4294967297 would both become 1 if they were cut to 8 or 32 bits. Years reach 32767
    // on one side and 32768BCE on the other.
    ExpectRefused(Date(9, 9, 9),
                  {"", "1.1.", "1. 1.1", "257.1.2000", "1.257.2000", "1.1.32768", "1.1.32769BCE", "4294967297.1.1"});
    // The fraction must be less than one second, so 2/2 is refused, as is a divisor of zero.
    ExpectRefused(Time(9, 9, 9), {"1:2", "256:0:0", "0:0:256", "0:0:0+", "0:0:0+2/2", "0:0:0+0/0"});
    ExpectRefused(Zone(9, 9, true, true), {"UT", "UTC+", "UTC+14", "UTC-1:", "UTC+1:60"});
    // A blank may follow the dashes, as the test above shows, but may not stand before them.
    ExpectRefused(DateTime(), {"1:2:3", "1:2:3-", "1:2:3-4.5.6", "1:2:3-4.5.6-", "1:2:3 -4.5.6-UTC"});
}

TEST(CalendarText, TheLongAndOlderForms) {
    EXPECT_EQ(Written(WriteLongDate, Date(1, 1, 2000)), "Saturday January 1, 2000");
    EXPECT_EQ(Written(WriteLongDate, Date(31, 12, -1)), "Friday December 31, -1");
    // Month 13 counts as the whole leap year gone by: 366 days after a Saturday is a Monday. Month
    // 0 counts as January.
    EXPECT_EQ(Written(WriteLongDate, Date(1, 13, 2000)), "Monday invalid 1, 2000");
    EXPECT_EQ(Written(WriteLongDate, Date(1, 0, 2000)), "Saturday invalid 1, 2000");
    EXPECT_EQ(Written(WriteZoneGmt, Zone()), "GMT0 East");
    EXPECT_EQ(Written(WriteZoneGmt, Zone(5, 5, true, true)), "5:05 West DST");
    EXPECT_EQ(Written(WriteTime, Time(9, 5, 0, 300)), "09:05:00+300/600");
}

TEST(CalendarText, AnExceptionPassesOnlyWhenTheStreamAsksForIt) {
    struct Broken : std::streambuf {
        int underflow() override { throw std::domain_error("broken"); }
    } broken;
    Date date;
    std::istream stream(&broken);
    // std::noskipws keeps a stream sentry from reading the buffer in search of white space. With
    // no mask set, the exception ends as badbit.
    EXPECT_TRUE((stream >> std::noskipws >> date).bad());
    // The state has to be cleared first, because exceptions() throws at once when a bit in its
    // mask is already set.
    stream.clear();
    stream.exceptions(std::ios::badbit);
    EXPECT_THROW(stream >> date, std::domain_error);

    // The first text fails on its 'x', the second runs into the end of the stream. The resulting
    // failure must not be taken for a broken buffer, so badbit stays clear.
    for (const auto& [text, mask] : {std::pair("1:2:3-x", std::ios::failbit), {"1:2:3- ", std::ios::eofbit}}) {
        std::istringstream strict(text);
        strict.exceptions(mask);
        DateTime value;
        EXPECT_THROW(strict >> value, std::ios::failure) << text;
        EXPECT_FALSE(strict.bad());
    }
}

TEST(StreamReading, DecimalsAndBlanks) {
    // A power of ten that followed all these zeros would overflow a double, whose largest is about
    // 1.8e308.
    std::istringstream stream("12.5 \t.5" + std::string(400, '0') + "x");
    double value = 0;
    EXPECT_FALSE(SkipBlanks(stream));
    EXPECT_TRUE(ReadDecimal(stream, value));
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(SkipBlanks(stream));
    EXPECT_TRUE(ReadDecimal(stream, value));
    EXPECT_NEAR(value, 0.5, 1e-12);
    // A failed read leaves the 'x' in the stream.
    EXPECT_FALSE(ReadDecimal(stream, value));
    EXPECT_EQ(stream.get(), 'x');
}

}  // namespace
