/*
 * Checks the text helpers for narrow, length-prefixed, wide and bounded strings at their edges:
 * empty input, embedded zeros, ranges beyond the end, overflow and short buffers. Many cases stand
 * in tables of input and expected result. Check runs such a table against any of the wide parsers
 * that share one signature.
 */
#include <climits>

#include <gmock/gmock.h>

#include "base/BoundedText.h"
#include "base/NarrowStrings.h"
#include "base/PrefixedStrings.h"
#include "base/WideStrings.h"
#include "tests/base/Bytes.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(NarrowStrings, OnlyAsciiLettersHaveACase) {
    // Letters are compared in lower case, so "[" against "A" gives 91 - 97 = -6. Bytes count as
    // unsigned: 0xC4 - 0x61 = 0x63. When one text is the start of the other, length alone decides
    // and gives 1 or -1, even if the extra character is a zero.
    const std::tuple<std::string, const char*, int> cases[] = {
        {"Abc", "aBC", 0}, {"abc", "abE", -2},  {"abcd", "ab", 1}, {"", "ab", -1},
        {"[", "A", -6},    {"\xC4", "a", 0x63}, {"a\0"s, "a", 1},
    };
    for (const auto& [left, right, expected] : cases) {
        EXPECT_EQ(CompareNoCase(left, right), expected) << left;
    }
    EXPECT_TRUE(EqualNoCase(u8"aB"s, "Ab"));
    EXPECT_EQ(ToUpperCopy("a\0z\xE4"s), "A\0Z\xE4"s);
    EXPECT_EQ(Bytes(ToLowerCopy(u8"A\u00C4")), "a\u00C4");
}

TEST(NarrowStrings, NumbersEndAtTheFirstStrangeCharacter) {
    // Nine digits overflow and the low 32 bits remain: 7FFFFFFFE becomes FFFFFFFE, which is -2.
    // Unlike StringToInt, HexToInt does not skip leading blanks.
    const std::pair<const char*, int> cases[] = {{"0x1f", 31}, {"1G2", 1},        {"0X", 0},
                                                 {" 1", 0},    {"7FFFFFFFE", -2}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(HexToInt(text), expected) << text;
    }
    EXPECT_EQ(StringToInt(" \t-12x"), -12);
    EXPECT_EQ(StringToInt(""), 0);
}

TEST(NarrowStrings, ADelimiterInBracketsOrQuotesEndsNoField) {
    // Fields count from 1, and 0 or a number past the last field gives an empty text. A closing
    // bracket of the wrong kind closes nothing, a stray one is ignored, and an opening one counts
    // even inside quotes, so the comma in "(",a splits nothing.
    const std::tuple<const char*, unsigned, const char*> cases[] = {
        {"a,(b,c), d", 0, ""}, {"a,(b,c), d", 2, "(b,c)"}, {"a,(b,c), d", 3, " d"},
        {"a,b", UINT_MAX, ""}, {"\"a,b\",c", 2, "c"},      {"<[{,}],>,c", 2, "c"},
        {"(a],b),c", 2, "c"},  {"\"(\",a", 1, "\"(\",a"},  {"a),b", 2, "b"},
        {",,c", 3, "c"},
    };
    for (const auto& [text, number, expected] : cases) {
        EXPECT_EQ(GetDelimitedField(text, number, ','), expected) << text;
    }
}

TEST(PrefixedStrings, CopiesAreCutToTheirDestination) {
    const std::string text(300, 'x');
    unsigned char longest[256];
    // The length byte cannot exceed 255, so a size of 1000 is cut further; this function stops at
    // 254 characters and CStringToPrefixed at 255.
    StringToPrefixed(text, longest, 1000);
    EXPECT_EQ(PrefixedToString(longest), text.substr(0, 254));
    CStringToPrefixed(text.c_str(), longest, 1000);
    EXPECT_EQ(PrefixedToString(longest), text.substr(0, 255));

    unsigned char copy[256];
    // A size of 0 sets no limit here, while 3 leaves room for the length byte and two characters.
    CopyPrefixed(longest, copy, 0);
    EXPECT_EQ(copy[0], 255);
    CopyPrefixed(longest, copy, 3);
    EXPECT_EQ(PrefixedToString(copy), "xx");

    char buffer[4];
    PrefixedToCString(longest, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "xxx");
    StringToCString("abcd", buffer, 2);
    EXPECT_STREQ(buffer, "a");
}

template <typename Number>
struct Parse {
    const wchar_t* text;
    std::size_t start;
    std::size_t length;
    Number value;
    bool isWhole;
};

template <typename Number>
void Check(bool (*parse)(const std::wstring&, std::size_t, std::size_t, Number&), std::vector<Parse<Number>> cases) {
    for (const Parse<Number>& expected : cases) {
        // The odd start value shows whether the parser writes a result even when it reads no
        // digit.
        Number value = 99;
        EXPECT_EQ(parse(expected.text, expected.start, expected.length, value), expected.isWhole) << expected.text;
        EXPECT_DOUBLE_EQ(value, expected.value) << expected.text;
    }
}

TEST(WideStrings, IntegersStayInTheirRangeAndWrap) {
    // The range is start and length, cut to the text; an empty one yields 0 and counts as whole.
    // One sign is allowed. Values wrap modulo 2^32, so 4294967295 becomes -1.
    Check<int>(ParseSigned, {
                                {L"x-123", 1, 3, -12, true},
                                {L"-12a", 0, 9, -12, false},
                                {L"+-1", 0, 3, 0, false},
                                {L"-", 0, 1, 0, true},
                                {L"12", 0, 0, 0, true},
                                {L"12", 5, 1, 0, true},
                                {L"12", 1, SIZE_MAX, 2, true},
                                {L"-2147483648", 0, 11, INT_MIN, true},
                                {L"4294967295", 0, 10, -1, true},
                            });
    Check<unsigned>(ParseUnsigned, {{L"4294967297", 0, 10, 1, true}, {L"+1", 0, 2, 0, false}, {L"1a", 0, 2, 1, false}});
    Check<unsigned>(ParseHex, {{L"aFg1", 0, 4, 0xAF, true}, {L"123456789", 0, 9, 0x23456789, true}});
    // In this overload a length of 0 means up to the end, not an empty range.
    EXPECT_EQ(ParseSigned(L"x-12", 1, 0), -12);
}

TEST(WideStrings, ADecimalStaysInItsRangeAndDoesNotWrap) {
    Check<double>(ParseDecimal, {
                                    {L"3.25", 0, 4, 3.25, true},
                                    {L".5", 0, 2, 0.5, true},
                                    {L"3.2x", 0, 4, 3.2, false},
                                    {L"3x.2", 0, 4, 3, false},
                                    {L"1234.5", 0, 2, 12, true},
                                    {L"1.25", 0, 3, 1.2, true},
                                    {L"5000000000.5", 0, 12, 5000000000.5, true},
                                });
}

TEST(WideStrings, TheRestRunsToTheEndOfTheString) {
    int value = 0;
    std::wstring rest;
    ParseSignedWithRest(L"-12px wide", 0, 4, value, rest);
    EXPECT_EQ(std::pair(value, rest), std::pair(-12, L"px wide"s));
    // The rest is empty when the whole range was read, although "px" follows it.
    ParseSignedWithRest(L"12px", 0, 2, value, rest);
    EXPECT_EQ(std::pair(value, rest), std::pair(12, L""s));
    ParseSignedWithRest(L"7em", value, rest);
    EXPECT_EQ(std::pair(value, rest), std::pair(7, L"em"s));
}

TEST(WideStrings, PiecesAreSplitOutsideParenthesesAndTrimmed) {
    std::vector<std::wstring> pieces;
    SplitOutsideParentheses(L"a), f(b, (c), d) ,,\t,", L',', pieces);
    EXPECT_THAT(pieces, ElementsAre(L"a)", L"f(b, (c), d)", L"", L"", L""));
    // Blanks ahead of a piece are skipped before the search for a delimiter, so only the final
    // space leaves an empty piece.
    SplitOutsideParentheses(L" a  b ", L' ', pieces);
    EXPECT_THAT(pieces, ElementsAre(L"a", L"b", L""));
    EXPECT_EQ(TrimRange(L"text", 0, 0), L"");
}

TEST(WideStrings, NumbersAreWrittenAsAStreamWritesThem) {
    EXPECT_EQ(DoubleToWString(1234567.0), L"1.23457e+06");
    EXPECT_EQ(IntToWString(INT_MIN), L"-2147483648");
}

TEST(BoundedText, WhatDoesNotFitIsCutAndTerminated) {
    char buffer[5];
    for (const char* const text : {"abcd", "abcde", "abcdefghij"}) {
        // The result is the number of characters stored, not the full length that snprintf would
        // report.
        EXPECT_EQ(BoundedSnprintf(buffer, sizeof buffer, "%s", text), 4);
        EXPECT_STREQ(buffer, "abcd");
    }
    EXPECT_STREQ(BoundedCopy(buffer, "xyz", 0), "abcd");
    EXPECT_STREQ(BoundedCopy(buffer, "xyz", 1), "");
    EXPECT_STREQ(BoundedCopy(buffer, "xyz", 3), "xy");
}

TEST(BoundedText, IntegersAreWrittenInAnyRadix) {
    // In radix 2, -1 is written as its 64-bit pattern, whereas radix 10 gives a sign. A short
    // buffer keeps the leading characters: -567 in 3 bytes becomes "-5".
    const std::tuple<std::int64_t, std::size_t, int, std::string> cases[] = {
        {0, 9, 10, "0"},
        {255, 9, 16, "FF"},
        {35, 9, 36, "Z"},
        {-1, 70, 2, std::string(64, '1')},
        {-567, 3, 10, "-5"},
        {-5, 1, 10, ""},
        {INT64_MIN, 70, 10, "-9223372036854775808"},
    };
    for (const auto& [value, size, radix, expected] : cases) {
        std::vector<char> buffer(size, '?');
        EXPECT_EQ(Int64ToText(value, buffer.data(), size, radix), expected);
    }
    char buffer[21];
    EXPECT_STREQ(Int64ToText(UINT64_MAX, buffer, sizeof buffer, 10), "18446744073709551615");
}

TEST(BoundedText, ARadixOutOfRangeGivesAnEmptyText) {
    for (const int radix : {0, 1, 37, 99, -10, INT_MIN}) {
        char buffer[] = "????";
        EXPECT_STREQ(Int64ToText(std::int64_t{-98}, buffer, sizeof buffer, radix), "") << radix;
        EXPECT_STREQ(buffer + 1, "???") << radix;
        EXPECT_STREQ(Int64ToText(std::uint64_t{98}, buffer, sizeof buffer, radix), "") << radix;
        EXPECT_STREQ(Int64ToText(std::uint64_t{98}, buffer, 0, radix), "") << radix;
    }
}

}  // namespace
