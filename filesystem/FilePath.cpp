// The path operations of FilePath.
#include "DrevanVelkor/FilePath.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "DrevanVelkor/FileException.h"
#include "filesystem/Wildcard.h"

namespace {

constexpr const char* Source = R"(.\FilePath)";
constexpr int SeparatorInPatternLine = 112;

constexpr std::u8string_view Separators = u8"/\\";

bool MatchesByte(char8_t wanted, char8_t byte) {
    return wanted == u8'?' ? byte != u8'.' : wanted == byte;
}

/// Only the latest '*' is ever tried again: whatever an earlier one could take in addition, it can take as well.
bool NameMatches(std::u8string_view pattern, std::u8string_view name) {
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

/// What ToLower gives. A name in ASCII, the usual case, is mapped here as the system maps it, without the two
/// conversions to UTF-16 and back.
FilePath Lowered(const FilePath& name) {
    constexpr char8_t FirstNonAscii = 0x80;
    if (std::any_of(name.begin(), name.end(), [](char8_t unit) { return unit == u8'\0' || unit >= FirstNonAscii; })) {
        return name.ToLower();
    }
    FilePath lowered = name;
    for (char8_t& unit : lowered) {
        unit = unit >= u8'A' && unit <= u8'Z' ? static_cast<char8_t>(unit - u8'A' + u8'a') : unit;
    }
    return lowered;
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
    return FileSystem::Wildcard(pattern, caseSensitive).Matches(*this);
}

FileSystem::Wildcard::Wildcard(const FilePath& pattern, bool caseSensitive)
    : m_pattern(pattern),
      m_comparedPattern(caseSensitive ? pattern : pattern.ToLower()),
      m_caseSensitive(caseSensitive) {}

bool FileSystem::Wildcard::Matches(const FilePath& path) const {
    if (m_pattern.find_first_of(Separators) != FilePath::npos) {
        throw FileException(DrevanException(Source, SeparatorInPatternLine), m_pattern, nullptr);
    }
    const FilePath name = path.GetName();
    return NameMatches(m_comparedPattern, m_caseSensitive ? name : Lowered(name));
}
