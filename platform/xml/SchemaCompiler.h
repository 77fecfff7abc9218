#pragma once

#include <map>
#include <string>

#include <libxml/xmlschemas.h>

#include "platform/xml/Isolation.h"

namespace Platform::Xml {

/// Schema documents by their addresses.
using SchemaTexts = std::map<std::string, std::string, std::less<>>;

using CompiledSchema = Owned<xmlSchema, xmlSchemaFree>;

/// Compiles the schema at one address. The compiler can open nothing but the given texts.
CompiledSchema CompileSchema(const std::string& address, const SchemaTexts& texts);

}  // namespace Platform::Xml
