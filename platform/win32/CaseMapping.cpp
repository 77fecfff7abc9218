/*
 * Changes the case of text in place and compares texts without regard to case. The four buffer
 * functions differ only in the unit type and in the Mapping that they hand to MapCase. MapCase
 * flips ASCII letters itself and leaves the rest to MapCharacter, which decodes one character,
 * looks it up in the shared locale and writes it back if it fits. Comparison takes the same path,
 * one lowered unit at a time.
 */
#include "platform/win32/CaseMapping.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <string_view>

#include "platform/win32/Unicode.h"

namespace {

/// The C library's Unicode tables, in a locale of our own that the host never sees.
class UnicodeLocale {
public:
    UnicodeLocale() = default;
    UnicodeLocale(const UnicodeLocale&) = delete;
    UnicodeLocale& operator=(const UnicodeLocale&) = delete;

    ~UnicodeLocale() {
        if (m_locale != nullptr) {
            freelocale(m_locale);
        }
    }

    // Without a locale the character comes back unchanged, so a failed newlocale costs only the
    // letters beyond ASCII.
    char32_t Map(char32_t character, wint_t (*map)(wint_t, locale_t)) const {
        return m_locale != nullptr ? map(character, m_locale) : character;
    }

private:
    locale_t m_locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
};

// Made before, and so freed after, every ordinary static object.
[[gnu::init_priority(101)]] const UnicodeLocale unicode;

struct Mapping {
    char firstAsciiLetter;
    wint_t (*beyondAscii)(wint_t, locale_t);
};

constexpr Mapping ToLower{'A', towlower_l};
constexpr Mapping ToUpper{'a', towupper_l};

/// Maps the character at `position`, and returns the position after it.
template <typename Unit>
Unit* MapCharacter(Unit* position, Unit* end, const Mapping& mapping) {
    std::basic_string_view<Unit> rest(position, end);
    const char32_t character = Platform::TakeCharacter(rest);
    Unit* const next = end - rest.size();
    if (character == Platform::NotACharacter) {
        return next;
    }
    const char32_t mapped = unicode.Map(character, mapping.beyondAscii);
    Unit units[Platform::MaxUtf8Length];
    // The text cannot grow or shrink, so the result is copied only if it fills the same units. In
    // UTF-8, É (C3 89) becomes é (C3 A9), but the Kelvin sign stays, because its three bytes would
    // become the one byte of "k".
    if (Platform::PutCharacter(mapped, units) - units == next - position) {
        std::copy_n(units, next - position, position);
    } else if constexpr (sizeof(Unit) == sizeof(char32_t)) {
        *position = static_cast<Unit>(mapped);  // It came as one value above 0xFFFF, and stays one.
    }
    return next;
}

template <typename Unit>
DWORD MapCase(Unit* text, DWORD length, const Mapping& mapping) {
    constexpr char32_t LetterCount = 26;
    constexpr Unit CaseBit = 'a' - 'A';
    for (Unit* const end = text + length; text != end;) {
        // to_int_type makes a char unsigned first. The byte C3 thus reads as 0xC3 and reaches the
        // branch below, whatever the sign of char.
        const auto value = static_cast<char32_t>(std::char_traits<Unit>::to_int_type(*text));
        if (value >= 0x80) {
            text = MapCharacter(text, end, mapping);
            continue;
        }
        // One unsigned comparison tests both ends of the range. With 'A' as the first letter, 'Z'
        // gives 25 and passes, '[' gives 26, and '@' wraps round to a huge number.
        if (value - mapping.firstAsciiLetter < LetterCount) {
            *text ^= CaseBit;
        }
        ++text;
    }
    return length;
}

wchar_t LowerCase(wchar_t unit) {
    MapCase(&unit, 1, ToLower);
    return unit;
}

}  // namespace

DWORD CharLowerBuffW(wchar_t* text, DWORD length) {
    return MapCase(text, length, ToLower);
}

DWORD CharUpperBuffW(wchar_t* text, DWORD length) {
    return MapCase(text, length, ToUpper);
}

DWORD CharLowerBuffA(char* text, DWORD length) {
    return MapCase(text, length, ToLower);
}

DWORD CharUpperBuffA(char* text, DWORD length) {
    return MapCase(text, length, ToUpper);
}

int _wcsicmp(const wchar_t* left, const wchar_t* right) {
    return Platform::CompareIgnoringCase(left, right);
}

int Platform::CompareIgnoringCase(std::wstring_view left, std::wstring_view right) {
    const auto [leftRest, rightRest] = std::ranges::mismatch(left, right, {}, LowerCase, LowerCase);
    if (leftRest == left.end() || rightRest == right.end()) {
        // At least one text has ended, and the longer one sorts later: "Ab" against "aBc" gives 0
        // - 1 = -1, and two equal texts give 0.
        return (leftRest != left.end() ? 1 : 0) - (rightRest != right.end() ? 1 : 0);
    }
    return LowerCase(*leftRest) < LowerCase(*rightRest) ? -1 : 1;
}
