/*
 * Converts between UTF-8 and wide text in two passes, one that measures and one that writes into
 * room of that size. Both go through ForEachPiece, which handles runs of ASCII in bulk and decodes
 * the rest one character at a time with TakeCharacter. They must replace broken sequences alike,
 * or the measured length would not match what is written.
 */
#include "platform/win32/Unicode.h"

#include <type_traits>

namespace Platform {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;

template <typename Unit>
char32_t ValueOf(Unit unit) {
    // Going through the unsigned type stops sign extension: where char is signed, the byte 0xE9
    // would otherwise become 0xFFFFFFE9.
    return static_cast<std::make_unsigned_t<Unit>>(unit);
}

template <typename Unit>
std::size_t CountLeadingAscii(std::basic_string_view<Unit> text) {
    // Whole blocks first, in a form that the compiler turns into vector instructions.
    constexpr std::size_t BlockLength = 16;
    std::size_t count = 0;
    for (; count + BlockLength <= text.size(); count += BlockLength) {
        std::make_unsigned_t<Unit> bits = 0;
        for (std::size_t i = 0; i < BlockLength; ++i) {
            bits |= static_cast<std::make_unsigned_t<Unit>>(text[count + i]);
        }
        // The combined bits reach 0x80 when at least one of the 16 units is not ASCII. The loop
        // below then finds which, and also covers a tail shorter than a block.
        if (bits >= 0x80) {
            break;
        }
    }
    while (count < text.size() && ValueOf(text[count]) < 0x80) {
        ++count;
    }
    return count;
}

/// Splits a text into runs of ASCII and the single characters between them.
template <typename Unit, typename OnAscii, typename OnCharacter>
void ForEachPiece(std::basic_string_view<Unit> text, OnAscii onAscii, OnCharacter onCharacter) {
    while (!text.empty()) {
        if (ValueOf(text.front()) < 0x80) {
            const std::size_t count = CountLeadingAscii(text);
            onAscii(text.substr(0, count));
            text.remove_prefix(count);
        } else {
            // Removes at least one unit even from a broken sequence, so the loop ends.
            onCharacter(TakeCharacter(text));
        }
    }
}

char32_t OrReplacement(char32_t character) {
    return character == NotACharacter ? ReplacementCharacter : character;
}

template <typename To, typename From>
Measure MeasureAs(std::basic_string_view<From> text) {
    Measure measure;
    ForEachPiece(
        text, [&](std::basic_string_view<From> ascii) { measure.length += ascii.size(); },
        [&](char32_t character) {
            // Four units suffice for both targets, as a wide character takes two at most.
            To units[MaxUtf8Length];
            measure.length += PutCharacter(OrReplacement(character), units) - units;
            measure.isValid = measure.isValid && character != NotACharacter;
        });
    return measure;
}

template <typename To, typename From>
To* Convert(std::basic_string_view<From> text, To* out) {
    ForEachPiece(
        text,
        [&](std::basic_string_view<From> ascii) {
            // Promises the compiler that source and target do not overlap, so callers must keep
            // them apart.
            To* __restrict const target = out;
            for (std::size_t i = 0; i < ascii.size(); ++i) {
                target[i] = static_cast<To>(ValueOf(ascii[i]));
            }
            out += ascii.size();
        },
        [&](char32_t character) { out = PutCharacter(OrReplacement(character), out); });
    return out;
}

template <typename To, typename From>
std::basic_string<To> Converted(std::basic_string_view<From> text) {
    std::basic_string<To> result(MeasureAs<To>(text).length, To());
    Convert(text, result.data());
    return result;
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) noexcept {
    const char32_t lead = ValueOf(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 would begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return NotACharacter;
    }
    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // A narrower range for the second byte rules out overlong forms, surrogates and values beyond U+10FFFF.
    char32_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    // ED A0 80 would be the surrogate U+D800. A0 exceeds 0x9F, so ED alone is removed, and the
    // other two bytes then fail as leads: three replacements in all.
    char32_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 followers.
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i, lowest = 0x80, highest = 0xBF) {
        if (utf8.empty() || ValueOf(utf8.front()) < lowest || ValueOf(utf8.front()) > highest) {
            // The byte that does not fit stays in the text, so E2 82 41 gives one broken sequence
            // and then "A".
            return NotACharacter;
        }
        character = (character << 6) | (ValueOf(utf8.front()) & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

char32_t TakeCharacter(std::wstring_view& wide) noexcept {
    const char32_t first = ValueOf(wide.front());
    wide.remove_prefix(1);
    if (first < FirstHighSurrogate || first > LastSurrogate) {
        return first <= LastCharacter ? first : NotACharacter;
    }
    // 0 stands for a missing unit; it is no low surrogate, so a high one at the end counts as
    // unpaired.
    const char32_t second = wide.empty() ? 0 : ValueOf(wide.front());
    if (first >= FirstLowSurrogate || second < FirstLowSurrogate || second > LastSurrogate) {
        // Just the first unit is gone, so the second is read afresh as a character of its own.
        return NotACharacter;
    }
    wide.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    return FirstSupplementary + ((first - FirstHighSurrogate) << 10) + (second - FirstLowSurrogate);
}

char* PutCharacter(char32_t character, char* out) noexcept {
    constexpr char32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two followers: the lead is E0 | 2 = E2, then come 82 and AC. The character must
    // not exceed U+10FFFF, so callers replace NotACharacter first.
    const int followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < FirstSupplementary ? 2 : 3;
    *out++ = static_cast<char>(LeadMarks[followers] | (character >> (6 * followers)));
    // For ASCII the shift starts at -6 and the loop does not run.
    for (int shift = 6 * (followers - 1); shift >= 0; shift -= 6) {
        *out++ = static_cast<char>(0x80 | ((character >> shift) & 0x3F));
    }
    return out;
}

wchar_t* PutCharacter(char32_t character, wchar_t* out) noexcept {
    if (character >= FirstSupplementary) {
        *out++ = static_cast<wchar_t>(FirstHighSurrogate + ((character - FirstSupplementary) >> 10));
        // Subtracting 0x10000 would not alter the low ten bits, so they are taken from the
        // character as it is.
        character = FirstLowSurrogate + (character & 0x3FF);
    }
    *out++ = static_cast<wchar_t>(character);
    return out;
}

std::wstring_view LeadingAscii(std::wstring_view wide) noexcept {
    // The result points into the caller's text and lives no longer than that.
    return wide.substr(0, CountLeadingAscii(wide));
}

Measure MeasureAsWide(std::string_view utf8) noexcept {
    return MeasureAs<wchar_t>(utf8);
}

Measure MeasureAsUtf8(std::wstring_view wide) noexcept {
    return MeasureAs<char>(wide);
}

wchar_t* ConvertToWide(std::string_view utf8, wchar_t* out) noexcept {
    return Convert(utf8, out);
}

char* ConvertToUtf8(std::wstring_view wide, char* out) noexcept {
    return Convert(wide, out);
}

std::wstring ToWide(std::string_view utf8) {
    return Converted<wchar_t>(utf8);
}

std::string ToUtf8(std::wstring_view wide) {
    return Converted<char>(wide);
}

}  // namespace Platform
