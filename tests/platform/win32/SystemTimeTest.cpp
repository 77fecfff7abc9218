/*
 * Checks the conversion between calendar fields and file times, which count steps of 100
 * nanoseconds from the start of 1601, and the refusal of impossible dates.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/win32/SystemTime.h"

namespace {

TEST(SystemTime, FieldsAndFileTimesConvertBothWays) {
    // The third field is the day of the week, so the second row is Thursday, 1 January 1970.
    const std::pair<SYSTEMTIME, std::uint64_t> cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 116'444'736'000'000'000},
        {{2000, 2, 2, 29, 23, 59, 58, 999}, 125'963'423'989'990'000},
    };
    for (const auto& [fields, value] : cases) {
        FILETIME fileTime{};
        SYSTEMTIME back{};
        ASSERT_TRUE(SystemTimeToFileTime(&fields, &fileTime) && FileTimeToSystemTime(&fileTime, &back));
        EXPECT_EQ(Platform::FileTimeValue(fileTime), value);
        // Compares the day of the week too, which the conversion back has to work out.
        EXPECT_EQ(std::memcmp(&back, &fields, sizeof back), 0) << value;
    }
}

TEST(SystemTime, ATimeThatDoesNotExistIsRefused) {
    // 1900 was no leap year, and month 257 would pass as January if it were cut to one byte.
    const SYSTEMTIME cases[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0}, {30828, 1, 0, 1, 0, 0, 0, 0}, {1900, 2, 0, 29, 0, 0, 0, 0},
        {2000, 257, 0, 1, 0, 0, 0, 0}, {2000, 1, 0, 0, 0, 0, 0, 0},  {2000, 1, 0, 1, 24, 0, 0, 0},
    };
    for (const SYSTEMTIME& fields : cases) {
        FILETIME fileTime{};
        EXPECT_FALSE(SystemTimeToFileTime(&fields, &fileTime)) << "case " << &fields - cases;
    }
}

}  // namespace
