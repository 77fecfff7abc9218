// What the declarations of a compiled schema say about an element's content.
#pragma once

#include "platform/xml/MsxmlSchema.h"
#include "platform/xml/SchemaIndex.h"

namespace Platform::Xml {

/// The element's complex type: named, anonymous, or its substitution group's. Empty for any other type.
SchemaNode ComplexTypeOf(const SchemaIndex& index, SchemaNode element);

SCHEMACONTENTTYPE ContentTypeOf(const SchemaIndex& index, const SchemaNode& complexType);

/// The direct particles of a model group, a reference to one, or a complex type. Those of a type that extends another
/// follow its base's, in one list.
std::vector<SchemaNode> ParticlesOf(const SchemaIndex& index, const SchemaNode& node);

}  // namespace Platform::Xml
