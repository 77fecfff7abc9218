/*
 * Checks the conversions between UTF-8, UTF-16, UTF-32 and the ANSI code page, the mapping of
 * letter case, and ArrayHolder. Conversions to and from UTF-32 keep a NUL and accept malformed
 * input; the others tested here stop at a NUL. The expected values record exactly what comes out
 * of malformed input, so a stricter decoder would fail.
 */
#include <gtest/gtest.h>

#include "DrevanVelkor/FilePath.h"
#include "base/ArrayHolder.h"
#include "base/Encodings.h"
#include "base/LetterCase.h"
#include "platform/win32/Steering.h"
#include "tests/base/Bytes.h"

namespace {

using namespace std::string_literals;

// The system's converters are themselves checked against iconv.
TEST(Encodings, TheOwnCodecsAgreeWithTheSystemOnEveryCharacter) {
    Utf32String all;
    // Starts at 1 because the system conversions end at a NUL, and jumps over the surrogates,
    // which are not characters.
    for (char32_t character = 1; character <= 0x10FFFF; character = character == 0xD7FF ? 0xE000 : character + 1) {
        all += character;
    }
    const Utf8String utf8 = Utf32ToUtf8(all);
    const std::wstring utf16 = Utf32ToUtf16(all);
    // Comparing inside EXPECT_TRUE keeps a failure from printing over a million characters.
    EXPECT_TRUE(Utf8ToUtf16(utf8) == utf16 && Utf16ToUtf8(utf16) == utf8);
    EXPECT_TRUE(Utf8ToUtf32(utf8) == all && Utf16ToUtf32(utf16) == all);
    EXPECT_TRUE(Utf32ToAnsi(all) == Bytes(utf8) && AnsiToUtf32(Bytes(utf8)) == all);
}

TEST(Encodings, OnlyTheSystemConversionsEndAtANul) {
    EXPECT_EQ(Utf8ToUtf16(u8"A\0B"s), L"A");
    EXPECT_EQ(Utf16ToAnsi(L"A\0B"s), "A");
    EXPECT_EQ(Utf8ToAnsi(u8""), "");
    EXPECT_EQ(Bytes(AnsiToUtf8("\xFF!")), "\uFFFD!");
    // Each of the four steps has UTF-32 on one side, so the NUL and the B survive.
    EXPECT_EQ(Bytes(Utf32ToUtf8(Utf16ToUtf32(Utf32ToUtf16(Utf8ToUtf32(u8"A\0B"s))))), "A\0B"s);
}

TEST(Encodings, TheUtf32CodecsAreLenient) {
    // Five and six byte forms are decoded, and stray bytes and a sequence cut off at the end are
    // dropped. The byte after a lead byte is not checked: 0xC3 and 'z' give 0xC0 + 0x7A - 0x80 =
    // 0xBA.
    const std::pair<std::string, Utf32String> decoded[] = {
        {"\xFC\x84\x80\x80\x80\x80", {0x4000000}},
        {"\xF8\x88\x80\x80\x80", {0x200000}},
        {"\x80\xFE\xFFz", U"z"},
        {"\xC1\x81", U"A"},
        {"\xC3z", {0xBA}},
        {"z\xF0\x9F\x98", U"z"},
    };
    for (const auto& [bytes, values] : decoded) {
        EXPECT_EQ(Utf8ToUtf32({bytes.begin(), bytes.end()}), values);
    }
    // The second value needs more than 31 bits and is dropped, while the lone surrogate is written
    // as three bytes.
    EXPECT_EQ(Bytes(Utf32ToUtf8({0x4000000, 0x80000000, 0xD800})), "\xFC\x84\x80\x80\x80\x80\xED\xA0\x80");
    // Any surrogate opens a pair, and the low ten bits of both halves are used: 0x10000 + (1 <<
    // 10) + 0x41 = 0x10441. A second half that is absent counts as 0.
    EXPECT_EQ(Utf16ToUtf32({0xDC01, L'A', 0xD83D}), (Utf32String{0x10441, 0x1F400}));
    EXPECT_EQ(Utf32ToUtf16({0xD800, 0xFFFFFFFF}), (std::wstring{0xD800, 0xD7BF, 0xDFFF}));
}

TEST(Encodings, BytesAreSwappedUnitByUnit) {
    // 0x1F600 is first split into 0xD83D and 0xDE00, and then each half is swapped.
    EXPECT_EQ(Utf16SwapBytes({0x1234, 0, 0x1F600}), (std::wstring{0x3412, 0, 0x3DD8, 0x00DE}));
    EXPECT_EQ(Utf32SwapBytes({0x11223344, 0}), (Utf32String{0x44332211, 0}));
}

TEST(LetterCase, EveryEncodingFollowsUnicodeInTheClassicLocale) {
    // Holds the neighbours of the ASCII letters, a letter without a single capital, one whose
    // capital has fewer bytes in UTF-8, and one beyond 0xFFFF.
    const std::string lower = "@az[`{ \u00E4\u00DF\u03C9\u044F\u2C65\U00010428";
    const std::string upper = "@AZ[`{ \u00C4\u00DF\u03A9\u042F\u023A\U00010400";
    EXPECT_EQ(AnsiToUpper(lower), upper);
    EXPECT_EQ(AnsiToLower(upper), lower);
    EXPECT_EQ(Bytes(FilePath(lower).ToUpper()), upper);
    EXPECT_EQ(Bytes(FilePath(AnsiToUtf16(upper)).ToLower()), lower);
    EXPECT_EQ(Utf32ToUpper(AnsiToUtf32(lower)), AnsiToUtf32(upper));
    EXPECT_EQ(Utf32ToLower(AnsiToUtf32(upper)), AnsiToUtf32(lower));
    EXPECT_EQ(Utf16ToLower({0xD801, L'A', 0, 0x10400}), (std::wstring{0xD801, L'a', 0, 0x10428}));
}

TEST(LetterCase, Windows9xMapsInTheAnsiCodePage) {
    const Steering::Change version = Steering::RunAsWindows9x();
    // Here the mapping ends at the NUL, unlike the Utf16ToLower call in the test above.
    EXPECT_EQ(Utf16ToLower(L"A\u00C4\0B"s), L"a\u00E4");
    EXPECT_EQ(Utf16ToUpper(L"\u2C65b"), L"\u2C65B") << "its capital has fewer bytes";
}

TEST(ArrayHolder, AnArrayIsFreedOnceHoweverItIsHandedOn) {
    ArrayHolder<char> first(new char[]{'a'});
    ArrayHolder<char> second(new char[]{'b'});
    ArrayHolder<char>& same = second;
    // Resetting to the array already held must not free it.
    first.Reset(first.Get());
    second = std::move(first);
    // `same` is `second` itself, so this moves the holder onto itself, and 'a' must survive.
    second = std::move(same);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(*second.Get(), 'a');
}

}  // namespace
