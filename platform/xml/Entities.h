#pragma once

#include <deque>
#include <map>
#include <string>

#include <libxml/entities.h>
#include <libxml/parser.h>

#include "platform/xml/Budget.h"
#include "platform/xml/Isolation.h"
#include "platform/xml/Location.h"
#include "platform/xml/ReadOptions.h"

namespace Platform::Xml {

/// Stands between the parser and the entities of one document.
///
/// libxml2 would open an external entity through its process-wide loader. So it never sees one: it is given an internal
/// stand-in, whose text the engine has fetched by its own rules.
class Entities {
public:
    Entities(const Location& documentLocation, const ReadOptions& options, Budget& budget);

    /// Remembers where an external entity was declared, since its address is relative to that place.
    void NoteDeclared(const xmlParserCtxt& parser, const xmlEntity* entity);

    /// What the parser may expand in the place of `entity`, paid for.
    xmlEntity* ForExpansion(const xmlParserCtxt& parser, xmlEntity* entity);

    /// An entity that expands to nothing.
    xmlEntity* Nothing(xmlEntityType type) noexcept;

    /// The external subset of the DTD; null when it is not to be read.
    xmlParserInput* OpenExternalSubset(xmlParserCtxt& parser, const xmlChar* systemId);

private:
    struct StandIn {
        StandIn() = default;
        StandIn(const StandIn&) = delete;
        StandIn& operator=(const StandIn&) = delete;

        // The parser attaches a declaration's literal text to whatever entity it is given for that name.
        ~StandIn() { XmlFree()(entity.orig); }

        xmlEntity* Present(xmlEntityType type) noexcept;

        xmlEntity entity{};
        std::string text;
        std::string location;
    };

    /// `documentVersion` is given for a general entity, whose version must be the document's.
    void Fetch(const Location& location, StandIn& standIn, std::string_view documentVersion = {});
    xmlEntity* ForExternal(const xmlParserCtxt& parser, const xmlEntity& entity);

    const Location& m_documentLocation;
    const ReadOptions& m_options;
    Budget& m_budget;
    std::map<const xmlEntity*, Location> m_declaredAt;
    std::map<const xmlEntity*, StandIn> m_external;
    StandIn m_externalSubset;
    StandIn m_nothing;
    xmlEntity m_plainText{};
};

}  // namespace Platform::Xml
