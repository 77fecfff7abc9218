/*
 * Converts between length-prefixed, NUL-terminated and std::string text. Each function forms a
 * view of its source, and WritePrefixed or WriteTerminated cuts and stores it.
 */
#include "base/PrefixedStrings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::uint32_t MaxLength = 255;

// The view points into the source and copies nothing.
std::string_view TextOf(const unsigned char* prefixed) {
    return {reinterpret_cast<const char*>(prefixed + 1), *prefixed};
}

// Both writers allow for a string that is converted in its own buffer.
void WritePrefixed(std::string_view text, unsigned char* destination, std::uint32_t size) {
    // Also keeps size - 1 from wrapping round.
    if (size != 0) {
        const std::size_t length = std::min<std::size_t>({text.size(), size - 1, MaxLength});
        // The characters move before the length is stored: when "abc" is converted in place, the
        // length byte overwrites the 'a'.
        std::memmove(destination + 1, text.data(), length);
        *destination = static_cast<unsigned char>(length);
    }
}

void WriteTerminated(std::string_view text, char* buffer, std::uint32_t size) {
    if (size != 0) {
        const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
        std::memmove(buffer, text.data(), length);
        // Written last, since in place this position still holds the last source character until
        // the move.
        buffer[length] = '\0';
    }
}

}  // namespace

std::string PrefixedToString(const unsigned char* source) {
    return std::string(TextOf(source));
}

void CopyPrefixed(const unsigned char* source, unsigned char* destination, std::uint8_t capacity) {
    WritePrefixed(TextOf(source), destination, capacity != 0 ? capacity : MaxLength + 1);
}

void PrefixedToCString(const unsigned char* source, char* buffer, std::uint32_t size) {
    WriteTerminated(TextOf(source), buffer, size);
}

void StringToCString(const std::string& source, char* buffer, std::uint32_t size) {
    WriteTerminated(source, buffer, size);
}

void CStringToPrefixed(const char* source, unsigned char* destination, std::uint32_t size) {
    WritePrefixed(source, destination, size);
}

void StringToPrefixed(const std::string& source, unsigned char* destination, std::uint32_t size) {
    // A size of 256 becomes 255, of which the length byte takes one.
    WritePrefixed(source, destination, std::min(size, MaxLength));
}
