#pragma once

#include <cstdio>
#include <string>

#include "platform/win32/Unicode.h"

namespace Platform {

namespace Detail {

struct NarrowText {
    std::string utf8;
};

inline NarrowText Narrow(const wchar_t* text) {
    return {ToUtf8(text)};
}

inline unsigned Narrow(unsigned number) {
    return number;
}

inline const char* Plain(const NarrowText& text) {
    return text.utf8.c_str();
}

inline unsigned Plain(unsigned number) {
    return number;
}

void PrintNarrow(std::FILE* stream, const char* format, ...);

}  // namespace Detail

/// The runtime's fwprintf, in which %s takes a wide string. It writes UTF-8 bytes, because a real fwprintf would turn
/// the stream wide, and the host's own fprintf would fail from then on.
template <typename... Arguments>
void PrintWide(std::FILE* stream, const wchar_t* format, Arguments... arguments) {
    Detail::PrintNarrow(stream, ToUtf8(format).c_str(), Detail::Plain(Detail::Narrow(arguments))...);
}

}  // namespace Platform
