// Comparing, converting and taking apart narrow strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "DrevanVelkor/Utf8String.h"

/// The bytes of any kind of narrow string, as an argument.
struct NarrowText : std::string_view {
    NarrowText(const char* text) : std::string_view(text) {}
    NarrowText(const std::string& text) : std::string_view(text) {}
    NarrowText(const Utf8String& text) : std::string_view(reinterpret_cast<const char*>(text.data()), text.size()) {}
};

/// Only 'A' to 'Z' are folded, and to lower case. The result is the difference of the first bytes that differ, or else
/// -1, 0 or 1 by length.
int CompareCharNoCase(char left, char right);
int CompareNoCase(NarrowText left, NarrowText right);
bool EqualNoCase(NarrowText left, NarrowText right);

/// Maps one byte as the runtime library's locale does.
struct CaseFunctor {
    static constexpr std::int32_t Upper = 0;
    static constexpr std::int32_t Lower = 1;

    std::int32_t mode;

    unsigned char operator()(unsigned char character) const;
};

std::string ToUpperCopy(const std::string& text);
std::string ToLowerCopy(const std::string& text);
Utf8String ToUpperCopy(const Utf8String& text);
Utf8String ToLowerCopy(const Utf8String& text);

/// The decimal number after any white space, or 0.
int StringToInt(const std::string& text);
std::string Int64ToString(std::int64_t value);

/// The low 32 bits of the hexadecimal digits at the start, which may follow "0x".
int HexToInt(const std::string& text);

/// Field `number`, counted from 1, or an empty text. A delimiter inside quotes or any kind of brackets ends no field.
std::string GetDelimitedField(const std::string& text, unsigned number, char delimiter);
