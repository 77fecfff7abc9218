#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <libxml/parser.h>

#include "platform/xml/ParsedNames.h"

namespace Platform::Xml {

/// Keeps an element from having more attributes than any real document gives one. libxml2 compares each attribute of a
/// start tag, and each default for it, with all the others, so that time grows with the square of their number; and it
/// does so once it has read the whole tag. The tag is counted while it is being read instead, from the parser's own
/// tables. Those are laid out differently in the later series that share the soname of 2.9, so there the tag is
/// counted only once it has been read.
class AttributeLimit {
public:
    /// Namespace declarations and defaults included.
    static constexpr int MaxAttributes = 10000;

    /// Fails when a tag has more than that: `count`, with what a schema adds.
    static void CheckCount(int count);

    /// Whether the parser's tables are laid out as in the 2.9 series, for a libxml2 of that version: 20914 for 2.9.14.
    static bool KnowsParserTables(int libxml2Version);

    AttributeLimit();

    /// Gives the parser room for as many attributes as are allowed, so that it makes more only for a tag with more.
    void Prepare(xmlParserCtxt& parser);

    /// Between two reads: fails when the tag being read has gone beyond the limit.
    void CheckWhileReading(const xmlParserCtxt& parser) const;

    /// A tag as the parser reports it, with all of its attributes and declarations. `parser` is the main parser, or one
    /// that reads the text of an entity.
    void StartTag(const xmlParserCtxt& parser, int count, bool isInMainParser);
    void EndTag(bool isInMainParser);

    /// One attribute declared for `element` in the DTD.
    void Declared(const xmlChar* element, const xmlChar* attribute, bool hasDefault);

    /// What the parser has done for a tag beyond what the tag's own text pays for, as bytes for the Budget. It compares
    /// each default with each attribute before it, so that a short tag may cost as much as the square of the defaults
    /// that the DTD gives it: a byte a pair. The text of an entity is paid for at each use, but its tags' attributes
    /// are all compared with each other again each time: a byte for 16 pairs.
    std::uint64_t UnpaidWork(const ParsedName& name, int declarationCount, int attributeCount, int defaultedCount,
                             bool isInMainParser) const {
        // Most tags, in most documents, have no defaults and stand in the main text.
        if (defaultedCount == 0 && isInMainParser && !m_defaultsNamespaces) {
            return 0;
        }
        return WorkOfDefaults(name, declarationCount, attributeCount, defaultedCount, isInMainParser);
    }

    /// Fails when a start tag in the text of an entity has too many attributes, counted by their '=' outside quotes,
    /// comments, CDATA sections and instructions. libxml2 parses that text with a parser of its own, which nothing can
    /// prepare, and at each use; so the text is checked once, where it is declared or fetched.
    static void CheckEntityText(std::string_view text);

private:
    std::uint64_t WorkOfDefaults(const ParsedName& name, int declarationCount, int attributeCount, int defaultedCount,
                                 bool isInMainParser) const;

    struct Declarations {
        int count = 0;
        int defaultedNamespaces = 0;  ///< the parser does not say which of a tag's declarations are defaults
    };

    std::vector<int> m_openScopes;  ///< for each open element, the parser's declarations in scope
    std::unordered_map<std::string, Declarations> m_declared;
    bool m_defaultsNamespaces = false;
    bool m_knowsParserTables;  ///< in the libxml2 that the process runs
};

}  // namespace Platform::Xml
