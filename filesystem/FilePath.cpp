// The path operations of FilePath.
#include "DrevanVelkor/FilePath.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "DrevanVelkor/FileException.h"

namespace {

constexpr const char* Source = R"(.\FilePath)";
constexpr int SeparatorInPatternLine = 112;

constexpr std::u8string_view Separators = u8"/\\";

bool MatchesByte(char8_t wanted, char8_t byte) {
    return wanted == u8'?' ? byte != u8'.' : wanted == byte;
}

/// Only the latest '*' is ever tried again: whatever an earlier one could take in addition, it can take as well.
bool Matches(std::u8string_view pattern, std::u8string_view name) {
    std::optional<std::u8string_view> patternAfterStar;
    std::u8string_view nameAfterStar;
    while (!name.empty()) {
        if (pattern == u8"*") {
            return true;
        }
        if (pattern.starts_with(u8'*')) {
            pattern.remove_prefix(1);
            patternAfterStar = pattern;
            nameAfterStar = name;
        } else if (!pattern.empty() && MatchesByte(pattern.front(), name.front())) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (patternAfterStar) {
            nameAfterStar.remove_prefix(1);
            pattern = *patternAfterStar;
            name = nameAfterStar;
        } else {
            return false;
        }
    }
    // A trailing '*' needs at least one byte, so "a*" does not match "a".
    return pattern.empty();
}

}  // namespace

FilePath FilePath::Join(const FilePath& extension) const {
    return extension.empty() || extension.starts_with(u8'.') ? *this + extension : *this + u8'.' + extension;
}

FilePath FilePath::Normalize(bool caseSensitive) const {
    FilePath result = caseSensitive ? *this : ToLower();
    std::replace(result.begin(), result.end(), u8'\\', u8'/');
    return result;
}

FilePath FilePath::StripExtension() const {
    return substr(0, rfind(u8'.'));
}

FilePath FilePath::GetExtension() const {
    const size_type dot = rfind(u8'.');
    return dot != npos ? substr(dot + 1) : Utf8String();
}

FilePath FilePath::GetName() const {
    const size_type separator = find_last_of(Separators);
    return substr(separator != npos ? separator + 1 : 0);
}

FilePath FilePath::GetBaseName() const {
    return GetName().StripExtension();
}

bool FilePath::Equals(const FilePath& other, bool caseSensitive) const {
    return Normalize(caseSensitive) == other.Normalize(caseSensitive);
}

bool FilePath::Less(const FilePath& other, bool caseSensitive) const {
    return Normalize(caseSensitive).compare(other.Normalize(caseSensitive)) < 0;
}

bool FilePath::MatchWildcard(const FilePath& pattern, bool caseSensitive) const {
    if (pattern.find_first_of(Separators) != npos) {
        throw FileException(DrevanException(Source, SeparatorInPatternLine), pattern, nullptr);
    }
    return caseSensitive ? Matches(pattern, GetName()) : Matches(pattern.ToLower(), GetName().ToLower());
}
