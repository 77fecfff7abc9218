#include "platform/xml/Entities.h"

#include <cstring>

#include <libxml/parserInternals.h>

#include "platform/xml/AttributeLimit.h"
#include "platform/xml/Encoding.h"
#include "platform/xml/Source.h"
#include "platform/xml/Strings.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

// Applies separately to the parser's entity depth and to its stack of inputs: 40 is accepted, 41
// fails.
constexpr int MaxNesting = 40;

// libxml2 measures an entity in an int, and a decoded text may be longer than its bytes.
constexpr std::size_t MaxExternalLength = std::size_t{512} << 20;

std::string ReadAll(Source& source) {
    std::string bytes;
    char block[4096];
    while (const std::size_t count = source.Read(block, sizeof block)) {
        // The size is checked after each block, so no more than 4096 bytes beyond the limit are
        // ever held.
        if (bytes.append(block, count).size() > MaxExternalLength) {
            throw Failure{XML_E_LIMIT_EXCEEDED, "\"" + source.GetLocation().Text() + "\" is too long for an entity."};
        }
    }
    return bytes;
}

// Unparsed entities are of neither type, so they are not fetched as text.
bool IsExternal(const xmlEntity& entity) {
    return entity.etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY || entity.etype == XML_EXTERNAL_PARAMETER_ENTITY;
}

}  // namespace

// The entity points into this object's own strings, so it holds only while they are unchanged and
// the object stays in place. The fields are filled anew on each call; `orig` is left alone, as the
// parser may have set it.
xmlEntity* Entities::StandIn::Present(xmlEntityType type) noexcept {
    entity.type = XML_ENTITY_DECL;
    entity.etype = type;
    entity.name = AsXml("external");
    entity.content = reinterpret_cast<xmlChar*>(text.data());
    entity.length = static_cast<int>(text.size());
    entity.URI = location.empty() ? nullptr : AsXml(location.c_str());
    return &entity;
}

Entities::Entities(const Location& documentLocation, const ReadOptions& options, Budget& budget)
    : m_documentLocation(documentLocation), m_options(options), m_budget(budget) {}

// Only the inputs that stand-ins gave have a file name.
void Entities::NoteDeclared(const xmlParserCtxt& parser, const xmlEntity* entity) {
    if (entity == nullptr || !IsExternal(*entity)) {
        return;
    }
    // Climbs from the innermost input to the nearest one with a name. If input 0 is the unnamed
    // document, 1 the external subset and 2 an internal parameter entity, a declaration in 2 is
    // placed at 1. With no named input, the document's location serves.
    int input = parser.inputNr - 1;
    while (input >= 0 && parser.inputTab[input]->filename == nullptr) {
        --input;
    }
    m_declaredAt.try_emplace(entity,
                             input >= 0 ? Location::FromText(parser.inputTab[input]->filename) : m_documentLocation);
}

xmlEntity* Entities::ForExpansion(const xmlParserCtxt& parser, xmlEntity* entity) {
    if (parser.depth > MaxNesting || parser.inputNr > MaxNesting) {
        throw Failure{XML_E_LIMIT_EXCEEDED, "The entity \"" + std::string(AsView(entity->name)) +
                                                "\" refers to itself, or entities are nested too deeply."};
    }
    // An external entity in an attribute value is an error, which the parser must see in order to report it.
    const bool isInAttribute = parser.instate == XML_PARSER_ATTRIBUTE_VALUE;
    if (IsExternal(*entity) && !isInAttribute) {
        entity = ForExternal(parser, *entity);
    }
    // Charged after the swap, so an external entity costs its fetched length. The charge falls due
    // on each use: ten uses of a 1000-byte entity spend 10,000.
    m_budget.Spend(entity->length);

    // The parser sets up a whole parser for each use of an entity, but hands a predefined one straight to us.
    if (entity->etype == XML_INTERNAL_GENERAL_ENTITY && !isInAttribute && entity->URI == nullptr &&
        entity->length > 0 && std::strpbrk(AsChars(entity->content), "<&]") == nullptr) {
        // Text such as "Hello" can be passed on as it is, but "<" and "&" need parsing, and "]"
        // might be part of a forbidden "]]>". The copy leaves the declared entity's type
        // untouched. There is one slot, so the result holds until the next plain entity.
        m_plainText = *entity;
        m_plainText.etype = XML_INTERNAL_PREDEFINED_ENTITY;
        return &m_plainText;
    }
    return entity;
}

xmlEntity* Entities::Nothing(xmlEntityType type) noexcept {
    return m_nothing.Present(type);
}

xmlParserInput* Entities::OpenExternalSubset(xmlParserCtxt& parser, const xmlChar* systemId) {
    if (!m_options.resolvesExternals) {
        return nullptr;
    }
    try {
        Fetch(m_documentLocation.Resolve(AsView(systemId)), m_externalSubset);
    } catch (const Failure& failure) {
        // Many files name a DTD that nobody ships. Only validation cannot do without it.
        if (m_options.validates || failure.code != INET_E_OBJECT_NOT_FOUND) {
            throw;
        }
        return nullptr;
    }
    xmlParserInput* const input = Allocated(xmlNewStringInputStream(&parser, AsXml(m_externalSubset.text.c_str())));
    // The name lets NoteDeclared resolve entities declared in the subset against the DTD's address
    // instead of the document's. The input frees it, hence a copy from libxml2's allocator.
    input->filename = xmlMemStrdup(m_externalSubset.location.c_str());
    return input;
}

void Entities::Fetch(const Location& location, StandIn& standIn, std::string_view documentVersion) {
    const std::unique_ptr<Source> source = Open(location, NamedBy::Document);
    std::optional<ExternalText> external = DecodeExternalText(ReadAll(*source));
    if (!external) {
        throw Failure{XML_E_NOT_WELL_FORMED, "\"" + location.Text() + "\" is not text in the encoding that it claims."};
    }
    // The parser never sees the declaration, so it is judged here. It would take a second one for the first.
    if (external->declaration) {
        std::string_view fault = TextDeclarationFault(*external->declaration);
        // A 1.0 document refuses an entity declared as 1.1, while a 1.1 document passes this check
        // with either. An empty `documentVersion` skips it.
        if (fault.empty() && documentVersion == "1.0" && DeclaredVersion(*external->declaration) != "1.0") {
            fault = "Version mismatch between document and entity";
        }
        if (fault.empty() && BeginsWithDeclaration(external->text)) {
            fault = "XML declaration allowed only at the start of the document";
        }
        if (!fault.empty()) {
            throw Failure{XML_E_NOT_WELL_FORMED, "In \"" + location.Text() + "\": " + std::string(fault) + "."};
        }
    }
    m_budget.Earn(external->text.size());
    standIn.text = std::move(external->text);
    // Taken from the opened source, not from the requested location, so that addresses inside the
    // text are resolved from where it was read.
    standIn.location = source->GetLocation().Text();
}

xmlEntity* Entities::ForExternal(const xmlParserCtxt& parser, const xmlEntity& entity) {
    const xmlEntityType type =
        entity.etype == XML_EXTERNAL_PARAMETER_ENTITY ? XML_INTERNAL_PARAMETER_ENTITY : XML_INTERNAL_GENERAL_ENTITY;
    if (!m_options.resolvesExternals) {
        return Nothing(type);
    }
    const auto [entry, isNew] = m_external.try_emplace(&entity);
    if (isNew) {
        const bool isGeneral = entity.etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY;
        // `at` throws for an entity that NoteDeclared has not recorded. A document without a
        // version counts as 1.0; a parameter entity passes an empty version.
        Fetch(m_declaredAt.at(&entity).Resolve(AsView(entity.SystemID)), entry->second,
              isGeneral ? AsView(parser.version != nullptr ? parser.version : AsXml("1.0")) : std::string_view());
        if (isGeneral) {
            AttributeLimit::CheckEntityText(entry->second.text);
        }
    }
    return entry->second.Present(type);
}

}  // namespace Platform::Xml
