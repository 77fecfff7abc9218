#pragma once

#include <string>
#include <utility>

#include "DrevanVelkor/Utf8String.h"
#include "DrevanVelkor/Visibility.h"

/// A path in UTF-8. A host meets it in a FileException, and can copy it and use it as the string that it is.
class DREVAN_PUBLIC FilePath : public Utf8String {
public:
    FilePath() = default;
    FilePath(Utf8String text) noexcept : Utf8String(std::move(text)) {}

    // All that follows belongs to the inside of the library, which does not export it.

    /// Each converts the text up to its first NUL.
    explicit FilePath(const std::string& ansi);
    explicit FilePath(const std::wstring& utf16);

    FilePath ToLower() const;
    FilePath ToUpper() const;

    // The path operations work on the text alone, and take both the slash and the backslash as separators.

    /// The path with `extension` appended, behind a dot unless it is empty or brings its own.
    FilePath Join(const FilePath& extension) const;

    /// The form in which paths are compared: slashes only, and lower case unless `caseSensitive`.
    FilePath Normalize(bool caseSensitive) const;

    /// What stands before, and after, the last dot of the whole path, even when that dot is in a folder's name.
    FilePath StripExtension() const;
    FilePath GetExtension() const;

    /// The last component, with and without its extension. Empty when the path ends in a separator.
    FilePath GetName() const;
    FilePath GetBaseName() const;

    /// Each compares the normalised paths byte by byte.
    bool Equals(const FilePath& other, bool caseSensitive) const;
    bool Less(const FilePath& other, bool caseSensitive) const;

    /// Whether the last component matches a pattern with '*' and '?'. A separator in it throws FileException.
    bool MatchWildcard(const FilePath& pattern, bool caseSensitive) const;
};
