/*
 * Reads numbers by taking characters off the front of a view. The public forms cut the range, hand
 * it to a Take function, and see from what is left whether reading stopped early. The forms that
 * return a number go through ValueOf, which makes a length of 0 mean the rest of the string.
 * Trimming and splitting narrow the same kind of view, and no state outlives a call.
 */
#include "base/WideStrings.h"

#include <algorithm>
#include <cwctype>
#include <sstream>
#include <string_view>

#include "base/Encodings.h"
#include "base/NarrowStrings.h"

namespace {

constexpr unsigned Decimal = 10;
constexpr unsigned Hexadecimal = 16;

// A start past the end gives an empty range; without the min, substr would throw. A length that
// reaches too far is cut by substr.
std::wstring_view Range(std::wstring_view text, std::size_t start, std::size_t length) {
    return text.substr(std::min(start, text.size()), length);
}

std::size_t OrToTheEnd(std::size_t length) {
    return length != ToTheEnd ? length : std::wstring::npos;
}

/// 16 for what is no digit in any radix used here.
unsigned DigitValue(wchar_t character) {
    constexpr std::wstring_view Lower = L"0123456789abcdef";
    constexpr std::wstring_view Upper = L"0123456789ABCDEF";
    // A failed find gives npos, so the smallest value is the index in the alphabet that has the
    // character: 'B' gives min(npos, 11, 16) = 11, and 'g' gives 16.
    return static_cast<unsigned>(std::min({Lower.find(character), Upper.find(character), Lower.size()}));
}

// Each of the Take functions removes from the front of `range` what it has read.

bool Take(std::wstring_view& range, wchar_t character) {
    const bool found = range.starts_with(character);
    range.remove_prefix(found ? 1 : 0);
    return found;
}

template <typename Number>
Number TakeDigits(std::wstring_view& range, unsigned radix) {
    Number value = 0;
    for (; !range.empty() && DigitValue(range.front()) < radix; range.remove_prefix(1)) {
        value = value * radix + DigitValue(range.front());
    }
    return value;
}

int TakeSigned(std::wstring_view& range) {
    // A plus that was taken rules out a minus, so "+-5" stops at the minus with 0.
    const bool negative = !Take(range, L'+') && Take(range, L'-');
    const auto magnitude = TakeDigits<unsigned>(range, Decimal);
    // Negated as unsigned, where wrapping is defined: the magnitude of "-2147483648" does not fit
    // an int, yet the result is right.
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

// Takes neither sign nor exponent, so "-1.5" stops at once with 0. "2.25" is 2 + 2 * 0.1 + 5 *
// 0.01.
double TakeDecimal(std::wstring_view& range) {
    auto value = TakeDigits<double>(range, Decimal);
    if (Take(range, L'.')) {
        for (double factor = 0.1; !range.empty() && DigitValue(range.front()) < Decimal; range.remove_prefix(1)) {
            value += DigitValue(range.front()) * factor;
            factor *= 0.1;
        }
    }
    return value;
}

// The type of `parse` picks the overload that returns a bool. That bool is dropped, so "12ab"
// gives 12 and "ab" gives 0.
template <typename Number>
Number ValueOf(bool (*parse)(const std::wstring&, std::size_t, std::size_t, Number&), const std::wstring& text,
               std::size_t start, std::size_t length) {
    Number value = 0;
    parse(text, start, OrToTheEnd(length), value);
    return value;
}

}  // namespace

bool ParseSigned(const std::wstring& text, std::size_t start, std::size_t length, int& value) {
    std::wstring_view range = Range(text, start, length);
    value = TakeSigned(range);
    // An empty range counts as wholly read, with the value 0.
    return range.empty();
}

bool ParseUnsigned(const std::wstring& text, std::size_t start, std::size_t length, unsigned& value) {
    std::wstring_view range = Range(text, start, length);
    value = TakeDigits<unsigned>(range, Decimal);
    return range.empty();
}

bool ParseDecimal(const std::wstring& text, std::size_t start, std::size_t length, double& value) {
    std::wstring_view range = Range(text, start, length);
    value = TakeDecimal(range);
    return range.empty();
}

bool ParseHex(const std::wstring& text, std::size_t start, std::size_t length, unsigned& value) {
    std::wstring_view range = Range(text, start, length);
    value = TakeDigits<unsigned>(range, Hexadecimal);
    return true;
}

int ParseSigned(const std::wstring& text, std::size_t start, std::size_t length) {
    return ValueOf<int>(ParseSigned, text, start, length);
}

unsigned ParseUnsigned(const std::wstring& text, std::size_t start, std::size_t length) {
    return ValueOf<unsigned>(ParseUnsigned, text, start, length);
}

double ParseDecimal(const std::wstring& text, std::size_t start, std::size_t length) {
    return ValueOf<double>(ParseDecimal, text, start, length);
}

unsigned ParseHex(const std::wstring& text, std::size_t start, std::size_t length) {
    return ValueOf<unsigned>(ParseHex, text, start, length);
}

void ParseSignedWithRest(const std::wstring& text, std::size_t start, std::size_t length, int& value,
                         std::wstring& rest) {
    std::wstring_view range = Range(text, start, OrToTheEnd(length));
    value = TakeSigned(range);
    // The offset is into the whole string, so `rest` may reach beyond the range: "12px;" with a
    // length of 3 gives 12 and "px;". If digits fill the range, `rest` is empty whatever follows.
    rest = range.empty() ? std::wstring() : text.substr(range.data() - text.data());
}

void ParseSignedWithRest(const std::wstring& text, int& value, std::wstring& rest) {
    ParseSignedWithRest(text, 0, ToTheEnd, value, rest);
}

// A length of 0 must stay empty here, since SplitOutsideParentheses passes it for a piece between
// adjacent separators.
std::wstring TrimRange(const std::wstring& text, std::size_t start, std::size_t length) {
    std::wstring_view range = Range(text, start, length);
    while (!range.empty() && std::iswspace(range.front()) != 0) {
        range.remove_prefix(1);
    }
    while (!range.empty() && std::iswspace(range.back()) != 0) {
        range.remove_suffix(1);
    }
    return std::wstring(range);
}

void SplitOutsideParentheses(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& pieces) {
    // `text` must not be an element of `pieces`, which is emptied before the text is read.
    pieces.clear();
    std::size_t start = 0;
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator && depth == 0) {
            // A run of blanks separates once: "a  b" gives "a" and "b", while "a,,b" split at
            // commas keeps its empty middle piece.
            if (i > start || separator != L' ') {
                pieces.push_back(TrimRange(text, start, i - start));
            }
            start = i + 1;
        } else if (text[i] == L'(') {
            ++depth;
        } else if (text[i] == L')' && depth > 0) {
            // Not done at depth 0, where a stray ')' would wrap the unsigned count and prevent
            // later splits.
            --depth;
        }
    }
    pieces.push_back(TrimRange(text, start, text.size() - start));
}

std::wstring DoubleToWString(double value) {
    std::ostringstream stream;
    // Keeps the point and leaves out grouping whatever the global locale is; 1234567.0 gives
    // "1.23457e+06".
    stream.imbue(std::locale::classic());
    stream << value;
    return AnsiToUtf16(stream.str());
}

std::wstring IntToWString(int value) {
    return AnsiToUtf16(Int64ToString(value));
}
