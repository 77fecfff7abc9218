#pragma once

#include <string>

#include "DrevanVelkor/Utf8String.h"

/// The same bytes as a plain string, which GoogleTest can print.
inline std::string Bytes(const Utf8String& text) {
    return {text.begin(), text.end()};
}
