#pragma once

#include "platform/xml/SchemaSet.h"

namespace Platform::Xml {

/// Fails on schemas whose components build on each other too deeply, or multiply like an entity bomb. libxml2's
/// compiler follows such references by recursion, and copies out every use of a group.
void RequireBoundedExpansion(const SchemaSet& schemas);

}  // namespace Platform::Xml
