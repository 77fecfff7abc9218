/*
 * Splits a Win32 path into its drive or share, its root and its names. The Take functions cut what
 * they return off the front of the view they are given, so the order of their calls decides how
 * the text is read.
 */
#include "platform/win32/PathSyntax.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t UsualDepth = 16;

bool TakePrefix(std::wstring_view& path, std::wstring_view prefix) {
    const bool found = path.starts_with(prefix);
    path.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// The next name, or nothing at the end of the path.
std::wstring_view TakeName(std::wstring_view& path) {
    // Leading separators are skipped as a run, so "a//b" has two names. A final separator leaves
    // an empty view, which ends the loop in ParsePath.
    const auto* const begin = std::find_if_not(path.begin(), path.end(), IsSeparator);
    const auto* const end = std::find_if(begin, path.end(), IsSeparator);
    path = {end, path.end()};
    return {begin, end};
}

std::wstring TakeShare(std::wstring_view& path) {
    std::wstring share = LR"(\\)";
    share += TakeName(path);
    if (const std::wstring_view name = TakeName(path); !name.empty()) {
        share.append(1, L'\\').append(name);
    }
    return share;
}

bool StartsWithDriveLetter(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

bool StartsWithShare(std::wstring_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

}  // namespace

ParsedPath ParsePath(std::wstring_view path) {
    ParsedPath parsed;
    // The longer prefix is tried first, because the shorter one matches it too and would leave
    // "UNC" behind as a name.
    if (TakePrefix(path, LR"(\\?\UNC\)") || (!TakePrefix(path, LR"(\\?\)") && StartsWithShare(path))) {
        parsed.drive = TakeShare(path);
        parsed.isRooted = true;
    } else {
        parsed.drive = path.substr(0, StartsWithDriveLetter(path) ? 2 : 0);
        path.remove_prefix(parsed.drive.size());
        parsed.isRooted = !path.empty() && IsSeparator(path.front());
    }
    parsed.names.reserve(UsualDepth);
    for (std::wstring_view name = TakeName(path); !name.empty(); name = TakeName(path)) {
        parsed.names.push_back(name);
    }
    return parsed;
}

void FoldDots(std::vector<std::wstring_view>& names) {
    std::size_t kept = 0;
    for (const std::wstring_view name : names) {
        if (name == L"..") {
            // At the top there is nothing to drop: "a\..\..\b" gives "b".
            kept -= kept > 0 ? 1 : 0;
        } else if (name != L".") {
            // `kept` never passes the name being read, so writing in place overwrites no name
            // still to come.
            names[kept++] = name;
        }
    }
    names.resize(kept);
}

}  // namespace Platform
