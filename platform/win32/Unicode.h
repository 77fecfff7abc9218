// UTF-8 and UTF-16 for the layer's own use. A wide string holds one UTF-16 unit in each wchar_t; on the way in, a
// single value above 0xFFFF is taken as that character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// What the two readers below give for a sequence that is no character.
inline constexpr char32_t NotACharacter = 0xFFFFFFFF;
inline constexpr char32_t ReplacementCharacter = 0xFFFD;
inline constexpr std::size_t MaxUtf8Length = 4;

/// Each removes the first character from a text that is not empty, and returns it. A broken UTF-8 sequence is removed
/// as far as it could have begun a character.
char32_t TakeCharacter(std::string_view& utf8) noexcept;
char32_t TakeCharacter(std::wstring_view& wide) noexcept;

/// Each writes one character and returns the position after it.
char* PutCharacter(char32_t character, char* out) noexcept;
wchar_t* PutCharacter(char32_t character, wchar_t* out) noexcept;

/// The ASCII that a text begins with, which needs no more than widening or narrowing.
std::wstring_view LeadingAscii(std::wstring_view wide) noexcept;

struct Measure {
    std::size_t length = 0;  ///< of the converted text, in its own units
    bool isValid = true;     ///< false when something had to be replaced
};

Measure MeasureAsWide(std::string_view utf8) noexcept;
Measure MeasureAsUtf8(std::wstring_view wide) noexcept;

/// Each converts into room for the measured length, with U+FFFD for what is no character, and returns the end.
wchar_t* ConvertToWide(std::string_view utf8, wchar_t* out) noexcept;
char* ConvertToUtf8(std::wstring_view wide, char* out) noexcept;

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace Platform
