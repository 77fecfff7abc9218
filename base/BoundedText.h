// Writing into buffers of a fixed size. What does not fit is cut, the text is always terminated, and a size of 0 writes
// nothing.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

/// Each returns the length of the text, or size - 1 when it was cut or the format failed.
[[gnu::format(printf, 3, 0)]] int BoundedVsnprintf(char* buffer, std::size_t size, const char* format,
                                                   std::va_list arguments);
[[gnu::format(printf, 3, 4)]] int BoundedSnprintf(char* buffer, std::size_t size, const char* format, ...);

/// Returns `destination`.
char* BoundedCopy(char* destination, const char* source, std::size_t size);

/// Each returns `buffer`. The radix is 2 to 36, with capital letters for digits; any other gives an empty text. Only
/// radix 10 has a minus sign; the others show the 64 bits of a negative value.
char* Int64ToText(std::uint64_t value, char* buffer, std::size_t size, int radix);
char* Int64ToText(std::int64_t value, char* buffer, std::size_t size, int radix);
