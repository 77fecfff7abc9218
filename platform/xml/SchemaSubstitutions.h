#pragma once

#include "platform/xml/SchemaSet.h"

namespace Platform::Xml {

/// Fails on an element that would stand for a head of its substitution group whose type is a union that the element's
/// type does not derive from. libxml2's compiler looks for the union among the element's base types, and never stops.
void RequireSubstitutableTypes(const SchemaSet& schemas);

}  // namespace Platform::Xml
