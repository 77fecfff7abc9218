/*
 * Keeps each value as decimal text in an extended attribute. StoreValue compares with what
 * LoadValue finds before it writes or removes anything.
 */
#include "platform/win32/StoredValues.h"

#include <sys/xattr.h>

#include <charconv>
#include <limits>

#include "platform/win32/NativeFile.h"

namespace Platform {

std::optional<std::uint64_t> LoadValue(const std::string& path, const char* name) {
    // 19 + 1 = 20 digits, just enough for the largest value, 18446744073709551615. A longer
    // attribute makes getxattr fail and so counts as no value.
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const ssize_t length = getxattr(path.c_str(), name, digits, sizeof digits);
    std::uint64_t value = 0;
    if (length <= 0 || std::from_chars(digits, digits + length, value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

DWORD StoreValue(const std::string& path, const char* name, std::optional<std::uint64_t> value) {
    // With nothing to change, a file system without extended attributes is never asked to keep one.
    if (LoadValue(path, name) == value) {
        return ERROR_SUCCESS;
    }
    // Without a value this text is unused, because store then removes the attribute.
    const std::string digits = std::to_string(value.value_or(0));
    const auto store = [&] {
        return (value ? setxattr(path.c_str(), name, digits.data(), digits.size(), 0)
                      : removexattr(path.c_str(), name)) == 0;
    };
    return DespiteReadOnly(store, path) ? ERROR_SUCCESS : LastNativeError();
}

}  // namespace Platform
