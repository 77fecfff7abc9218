#pragma once

#include "platform/xml/Budget.h"
#include "platform/xml/SchemaSet.h"

namespace Platform::Xml {

/// Validates an element of a tree that has no handles yet, fills in its defaults, which `budget` pays for, and notes
/// its IDs. Throws the first error.
void ValidateAgainstSchema(xmlNode* element, const SchemaSet& schemas, bool fillsElementDefaults, Budget& budget);

}  // namespace Platform::Xml
