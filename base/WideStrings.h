// Parsing, trimming and splitting wide strings. A range is a start and a length, and ends with the string at the
// latest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// As a length, in the forms that return their number and in ParseSignedWithRest. Elsewhere 0 is an empty range.
inline constexpr std::size_t ToTheEnd = 0;

/// Each stops at the first character that does not belong, leaves in `value` what it has read, and returns whether it
/// read the whole range. Integers wrap at 32 bits.
bool ParseSigned(const std::wstring& text, std::size_t start, std::size_t length, int& value);
bool ParseUnsigned(const std::wstring& text, std::size_t start, std::size_t length, unsigned& value);
bool ParseDecimal(const std::wstring& text, std::size_t start, std::size_t length, double& value);

/// Like those above, but the result is always true.
bool ParseHex(const std::wstring& text, std::size_t start, std::size_t length, unsigned& value);

int ParseSigned(const std::wstring& text, std::size_t start, std::size_t length);
unsigned ParseUnsigned(const std::wstring& text, std::size_t start, std::size_t length);
double ParseDecimal(const std::wstring& text, std::size_t start, std::size_t length);
unsigned ParseHex(const std::wstring& text, std::size_t start, std::size_t length);

/// `rest` runs from the character that stopped the number to the end of the whole string; it is empty if none did.
void ParseSignedWithRest(const std::wstring& text, std::size_t start, std::size_t length, int& value,
                         std::wstring& rest);
void ParseSignedWithRest(const std::wstring& text, int& value, std::wstring& rest);

/// The range without the white space at its ends.
std::wstring TrimRange(const std::wstring& text, std::size_t start, std::size_t length);

/// Replaces `pieces` by the trimmed pieces. When the separator is a blank, only the last of them can come from nothing.
void SplitOutsideParentheses(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& pieces);

/// Six significant digits.
std::wstring DoubleToWString(double value);
std::wstring IntToWString(int value);
