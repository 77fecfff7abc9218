#pragma once

#include "base/BoundedText.h"
#include "base/Encodings.h"

/// A number of up to 32 bits, printed with `format` to be an argument of a message.
template <typename Number>
Utf8String NumberArgument(const char* format, Number number) {
    char text[16];
    BoundedSnprintf(text, sizeof text, format, number);
    return AnsiToUtf8(text);
}
