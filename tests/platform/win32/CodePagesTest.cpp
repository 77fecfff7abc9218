/*
 * Compares the conversions between UTF-8 and UTF-16 with those of iconv for every character, then
 * checks malformed input and a buffer that is too small. Widen and Narrow wrap the two Win32
 * functions for whole strings, and Iconv supplies the expected result independently. A wchar_t is
 * wider than 16 bits here, so a wide string may hold UTF-16 units or whole characters.
 */
#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/win32/CodePages.h"
#include "platform/win32/Errors.h"

namespace {

template <typename To, typename From>
std::basic_string<To> Iconv(const char* to, const char* from, std::basic_string<From> text) {
    // Four elements per input element are enough for each use here, as a character takes at most
    // four bytes in UTF-8.
    std::basic_string<To> result(4 * text.size(), To());
    char* in = reinterpret_cast<char*>(text.data());
    char* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = text.size() * sizeof(From);
    std::size_t outLeft = result.size() * sizeof(To);
    iconv_t converter = iconv_open(to, from);
    EXPECT_EQ(iconv(converter, &in, &inLeft, &out, &outLeft), 0U);
    iconv_close(converter);
    // What is left over is counted in bytes and has to be turned back into elements.
    result.resize(result.size() - outLeft / sizeof(To));
    return result;
}

std::wstring Widen(const std::string& text, DWORD flags = 0) {
    const auto length = static_cast<int>(text.size());
    // The first call has no buffer and just returns the length. For input that the flags refuse,
    // the length is 0, so the result stays empty and the error remains for the caller to read.
    std::wstring result(MultiByteToWideChar(CP_UTF8, flags, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, flags, text.data(), length, result.data(), static_cast<int>(result.size()));
    return result;
}

std::string Narrow(const std::wstring& text) {
    std::string result(4 * text.size(), '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size()), nullptr, nullptr));
    return result;
}

TEST(CodePages, EveryCharacterConvertsAsIconvHasIt) {
    std::u32string characters;
    // Jumps from 0xD7FF to 0xE000, because the surrogates between them are no characters.
    for (char32_t character = 0; character <= 0x10FFFF; character = character == 0xD7FF ? 0xE000 : character + 1) {
        characters += character;
        // Runs of ASCII on both sides of the fast path's block length.
        characters.append(character % 1000 == 0 ? character / 1000 % 40 : 0, U'a');
    }
    const std::string utf8 = Iconv<char>("UTF-8", "UTF-32LE", characters);
    const std::u16string units = Iconv<char16_t>("UTF-16LE", "UTF-32LE", characters);
    const std::wstring utf16(units.begin(), units.end());

    EXPECT_TRUE(Widen(utf8, MB_ERR_INVALID_CHARS) == utf16);
    EXPECT_TRUE(Narrow(utf16) == utf8);
    EXPECT_TRUE(Narrow({characters.begin(), characters.end()}) == utf8) << "a whole character in each wchar_t";
}

TEST(CodePages, WhatIsNoCharacterIsReplacedOrRefused) {
    // A valid start that breaks off is replaced as a whole, so E2 82 gives one mark. In ED A0 80
    // the second byte can't follow the first, so each byte gets its own.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"a\x80z", L"a\uFFFDz"},
        {"\xC0\xAF", L"\uFFFD\uFFFD"},
        {"\xE0\x9F\xBF", L"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xE2\x82z", L"\uFFFDz"},
        {"z\xF0\x9F\x98", L"z\uFFFD"},
    };
    for (const auto& [bytes, replaced] : cases) {
        EXPECT_EQ(Widen(bytes), replaced);
        EXPECT_EQ(Widen(bytes, MB_ERR_INVALID_CHARS), L"");
        EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    }
    // The first two are surrogates in the wrong order and form no pair. The last one has nothing
    // behind it, and the values between lie outside Unicode.
    EXPECT_EQ(Narrow({0xDC00, 0xD800, L'z', 0x110000, -1, 0xD800}), "\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(CodePages, ABufferThatIsTooSmallIsLeftAlone) {
    wchar_t buffer[] = L"---";
    // The length -1 includes the closing zero, so four units are needed and three are offered.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, buffer, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(buffer, L"---");
}

}  // namespace
