#include "base/BoundedText.h"

#include <iterator>
#include <limits>

#include "platform/win32/Runtime.h"

namespace {

constexpr int LowestRadix = 2;
constexpr int HighestRadix = 36;

char* WriteNumber(bool negative, std::uint64_t magnitude, char* buffer, std::size_t size, int radix) {
    // A radix that has no digits gives nothing rather than a wrong text.
    if (radix < LowestRadix || radix > HighestRadix) {
        return BoundedCopy(buffer, "", size);
    }
    char text[std::numeric_limits<std::uint64_t>::digits + sizeof "-"] = {};
    char* first = std::end(text) - 1;
    do {
        *--first = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    if (negative) {
        *--first = '-';
    }
    return BoundedCopy(buffer, first, size);
}

}  // namespace

int BoundedVsnprintf(char* buffer, std::size_t size, const char* format, std::va_list arguments) {
    if (size == 0) {
        return 0;
    }
    const int length = _vsnprintf(buffer, size, format, arguments);
    if (length >= 0 && static_cast<std::size_t>(length) < size) {
        return length;
    }
    buffer[size - 1] = '\0';
    return static_cast<int>(size - 1);
}

int BoundedSnprintf(char* buffer, std::size_t size, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = BoundedVsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

char* BoundedCopy(char* destination, const char* source, std::size_t size) {
    if (size != 0) {
        std::size_t length = 0;
        for (; length < size - 1 && source[length] != '\0'; ++length) {
            destination[length] = source[length];
        }
        destination[length] = '\0';
    }
    return destination;
}

char* Int64ToText(std::uint64_t value, char* buffer, std::size_t size, int radix) {
    return WriteNumber(false, value, buffer, size, radix);
}

char* Int64ToText(std::int64_t value, char* buffer, std::size_t size, int radix) {
    const bool negative = radix == 10 && value < 0;
    const auto bits = static_cast<std::uint64_t>(value);
    return WriteNumber(negative, negative ? 0 - bits : bits, buffer, size, radix);
}
