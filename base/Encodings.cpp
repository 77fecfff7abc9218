/*
 * Converts text along two routes. ANSI conversions, and those between UTF-8 and UTF-16, end in
 * Widen or Narrow, which leave the work to Windows and stop at the first NUL. Those between UTF-32
 * and UTF-8 or UTF-16 work value by value in this code and so keep NULs. ANSI reaches UTF-8 and
 * UTF-32 by way of UTF-16. The functions share constants but no state, so they can be called in
 * any order.
 */
#include "base/Encodings.h"

#include <algorithm>
#include <bit>

#include "platform/win32/CodePages.h"

namespace {

constexpr int UpToNul = -1;

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastSupplementary = 0x10FFFF;
constexpr char32_t SurrogateBits = 0x3FF;
constexpr char32_t UnitBits = 0xFFFF;

// The forms of UTF-8, by the number of bytes that follow the lead.
constexpr char32_t HighestValues[] = {0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF};
// Or-ed into a lead byte when writing and subtracted from it when reading, so the order must match
// HighestValues.
constexpr char32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
constexpr int MaxFollowers = 5;
constexpr char32_t FollowerMark = 0x80;
constexpr int FollowerWidth = 6;

/// Asks `convert` for the size, which counts the NUL, and then for the text. A failure gives an empty text.
template <typename String, typename Convert>
String ConvertWith(Convert convert) {
    String result(convert(nullptr, 0), 0);
    // For "abc" both calls return 4, and the resize drops the NUL that was written. After a
    // failure the size is 0, and std::max keeps the subtraction from going below an empty text.
    result.resize(std::max(convert(result.data(), static_cast<int>(result.size())), 1) - 1);
    return result;
}

std::wstring Widen(UINT codePage, const char* text) {
    return ConvertWith<std::wstring>(
        [&](wchar_t* target, int size) { return MultiByteToWideChar(codePage, 0, text, UpToNul, target, size); });
}

// The void pointer lets one lambda fill both char and char8_t strings. With CP_UTF8 the last two
// arguments must be null, or the call fails.
template <typename String>
String Narrow(UINT codePage, const wchar_t* text) {
    return ConvertWith<String>([&](void* target, int size) {
        return WideCharToMultiByte(codePage, 0, text, UpToNul, static_cast<char*>(target), size, nullptr, nullptr);
    });
}

void AppendUtf16(char32_t value, std::wstring& text) {
    if (value >= FirstSupplementary) {
        // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The low ten bits,
        // which the subtraction does not change, are 0x200 and give 0xDE00.
        text += static_cast<wchar_t>((FirstHighSurrogate + ((value - FirstSupplementary) >> 10)) & UnitBits);
        value = FirstLowSurrogate + (value & SurrogateBits);
    }
    text += static_cast<wchar_t>(value);
}

void AppendUtf8(char32_t value, Utf8String& text) {
    // The index of the first limit not below the value is the number of followers. 0x20AC is above
    // 0x7FF but within 0xFFFF, so it takes two and becomes E2 82 AC.
    const auto followers = std::ranges::lower_bound(HighestValues, value) - HighestValues;
    if (followers > MaxFollowers) {
        return;
    }
    text += static_cast<char8_t>(LeadMarks[followers] | (value >> (FollowerWidth * followers)));
    for (auto left = followers - 1; left >= 0; --left) {
        text += static_cast<char8_t>(FollowerMark | ((value >> (FollowerWidth * left)) & 0x3F));
    }
}

}  // namespace

std::wstring Utf8ToUtf16(const Utf8String& text) {
    return Widen(CP_UTF8, reinterpret_cast<const char*>(text.c_str()));
}

Utf8String Utf16ToUtf8(const std::wstring& text) {
    return Narrow<Utf8String>(CP_UTF8, text.c_str());
}

std::wstring AnsiToUtf16(const std::string& text) {
    return Widen(CP_ACP, text.c_str());
}

std::string Utf16ToAnsi(const std::wstring& text) {
    return Narrow<std::string>(CP_ACP, text.c_str());
}

Utf8String AnsiToUtf8(const std::string& text) {
    return Utf16ToUtf8(AnsiToUtf16(text));
}

std::string Utf8ToAnsi(const Utf8String& text) {
    return Utf16ToAnsi(Utf8ToUtf16(text));
}

std::string Utf32ToAnsi(const Utf32String& text) {
    return Utf16ToAnsi(Utf32ToUtf16(text));
}

Utf32String AnsiToUtf32(const std::string& text) {
    return Utf16ToUtf32(AnsiToUtf16(text));
}

std::wstring Utf32ToUtf16(const Utf32String& text) {
    std::wstring result;
    for (const char32_t value : text) {
        AppendUtf16(value, result);
    }
    return result;
}

Utf32String Utf16ToUtf32(const std::wstring& text) {
    Utf32String result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto value = static_cast<char32_t>(text[i]);
        if (value >= FirstHighSurrogate && value <= LastSurrogate) {
            // At the end of the text, the partner is the string's terminating NUL.
            const auto partner = static_cast<char32_t>(text[++i]);
            // Reverses AppendUtf16: 0xD83D and 0xDE00 leave 0x3D and 0x200, and 0x10000 + 0xF400 +
            // 0x200 is 0x1F600.
            value = FirstSupplementary + ((value & SurrogateBits) << 10) + (partner & SurrogateBits);
        }
        result += value;
    }
    return result;
}

Utf8String Utf32ToUtf8(const Utf32String& text) {
    Utf8String result;
    for (const char32_t value : text) {
        AppendUtf8(value, result);
    }
    return result;
}

Utf32String Utf8ToUtf32(const Utf8String& text) {
    Utf32String result;
    for (auto next = text.begin(); next != text.end();) {
        const unsigned char lead = *next++;
        const int leadingOnes = std::countl_one(lead);
        const int followers = std::max(leadingOnes - 1, 0);
        // A single leading one marks a follower without its lead, and 0xFE and 0xFF would announce
        // more than five followers. Only this byte is skipped.
        if (leadingOnes == 1 || followers > MaxFollowers) {
            continue;
        }
        // Tested before any follower is read, since the loop below does not look for the end.
        if (followers > text.end() - next) {
            break;
        }
        char32_t value = lead - LeadMarks[followers];
        for (int i = 0; i < followers; ++i) {
            value = (value << FollowerWidth) + (*next++ - FollowerMark);
        }
        result += value;
    }
    return result;
}

std::wstring Utf16SwapBytes(const std::wstring& text) {
    std::wstring result;
    for (const wchar_t unit : text) {
        // A whole character in one wchar_t has four bytes, and is first brought into its two units.
        const auto value = static_cast<char32_t>(unit);
        // With a 16-bit wchar_t no value reaches the supplementary range, so units, surrogates
        // included, pass through unchanged.
        AppendUtf16(value <= LastSupplementary ? value : value & UnitBits, result);
    }
    for (wchar_t& unit : result) {
        unit = __builtin_bswap16(static_cast<char16_t>(unit));
    }
    return result;
}

Utf32String Utf32SwapBytes(const Utf32String& text) {
    Utf32String result = text;
    for (char32_t& unit : result) {
        unit = __builtin_bswap32(unit);
    }
    return result;
}

std::wstring WideToUtf16(const std::wstring& text) {
    return text;
}

std::wstring Utf16ToWide(const std::wstring& text) {
    return text;
}

std::wstring Utf16ToUtf16(const std::wstring& text) {
    return text;
}
