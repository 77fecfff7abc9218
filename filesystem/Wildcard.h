// A wildcard pattern that is matched against many names.
#pragma once

#include "DrevanVelkor/FilePath.h"

namespace FileSystem {

/// Matches as FilePath::MatchWildcard does, failures included, but maps the pattern's letter case only once.
class Wildcard {
public:
    Wildcard(const FilePath& pattern, bool caseSensitive);

    bool Matches(const FilePath& path) const;

private:
    FilePath m_pattern;
    FilePath m_comparedPattern;
    bool m_caseSensitive;
};

}  // namespace FileSystem
