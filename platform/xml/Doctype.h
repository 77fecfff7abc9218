// The document type as nodes. libxml2's DTD lives only while a document is read; what is asked for later is copied.
#pragma once

#include <string_view>

#include "platform/xml/Document.h"

namespace Platform::Xml {

/// The attributes under which an entity or a notation keeps its identifiers.
inline constexpr std::string_view PublicIdName = "publicId";
inline constexpr std::string_view SystemIdName = "systemId";
inline constexpr std::string_view NotationName = "notationName";

NodePtr MakeDoctype(Document& document, std::string_view sourceText, const xmlDoc& parsed);

void DeclareIds(Document& document, const xmlDoc& parsed);

/// It has the entity's text as its child when the entity is known and is plain text.
NodePtr MakeEntityReference(Document& document, Name name);

}  // namespace Platform::Xml
