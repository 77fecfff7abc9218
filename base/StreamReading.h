// Small steps in reading a narrow stream. None of them skips white space by itself, and reaching the end of the input
// leaves the stream's state alone. On a stream that is not good they all give false.
#pragma once

#include <istream>
#include <string_view>

constexpr bool IsBlank(int character) {
    return character == ' ' || character == '\t';
}

constexpr bool IsDigit(int character) {
    return character >= '0' && character <= '9';
}

/// Consumes `text` if it comes next, and otherwise nothing.
bool MatchText(std::istream& stream, std::string_view text);

/// Reads one or more digits. False, with the value 0, when there is none or the number does not fit.
bool ReadUnsigned(std::istream& stream, unsigned& value);

/// Reads digits with an optional fraction. False, with the value 0, when neither a digit nor a dot comes next.
bool ReadDecimal(std::istream& stream, double& value);

/// Skips blanks and tabs. False when there were none.
bool SkipBlanks(std::istream& stream);
