#pragma once

#include <cstddef>
#include <vector>

#include "platform/xml/Name.h"

namespace Platform::Xml {

/// A name as the parser reports it. The strings are interned, so equal names have equal pointers.
struct ParsedName {
    const xmlChar* local;
    const xmlChar* prefix;
    const xmlChar* uri;

    bool operator==(const ParsedName&) const = default;
};

/// The Names made for one parse, by the parser's strings. It is asked for every tag and attribute, and holds few
/// names, so it is one array, searched from a place that the pointers give.
class ParsedNames {
public:
    /// The Name kept for `parsed`, or an empty one that the caller fills.
    Name& operator[](const ParsedName& parsed);

private:
    struct Entry {
        ParsedName parsed{};  ///< a null local name marks a free entry
        Name name;
    };

    static constexpr std::size_t FirstCapacity = 32;

    std::size_t SlotOf(const ParsedName& parsed) const;
    void Grow();

    std::vector<Entry> m_entries = std::vector<Entry>(FirstCapacity);
    std::size_t m_count = 0;
};

}  // namespace Platform::Xml
