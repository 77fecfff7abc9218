// The grammar of a Win32 path. Nothing here looks at the disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A path taken apart. The names are views into the text that it was read from.
struct ParsedPath {
    std::wstring drive;  ///< "X:", "\\server\share", or empty
    bool isRooted = false;
    std::vector<std::wstring_view> names;
};

constexpr bool IsSeparator(wchar_t unit) {
    return unit == L'\\' || unit == L'/';
}

/// Takes either separator, singly or in runs, and drops a long-path prefix.
ParsedPath ParsePath(std::wstring_view path);

/// Removes each ".", and each ".." with the name before it. Nothing lies above the first name.
void FoldDots(std::vector<std::wstring_view>& names);

}  // namespace Platform
