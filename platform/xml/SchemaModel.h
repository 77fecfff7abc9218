// The schema object model. libxml2 keeps its own private, so this one is read from the schema documents, on demand.
#pragma once

#include <memory>
#include <string_view>

#include "platform/xml/MsxmlSchema.h"

namespace Platform::Xml {

class SchemaSet;

/// A new object with one reference. It owns all the items reached through it, and each of them keeps it alive.
ISchema* MakeSchemaModel(std::shared_ptr<const SchemaSet> set, std::string_view uri);

}  // namespace Platform::Xml
