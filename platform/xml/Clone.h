#pragma once

#include "platform/xml/Node.h"

namespace Platform::Xml {

/// A copy of any node but a document, for `document`. An element's attributes are always copied, and so are the
/// children of an attribute, an entity and an entity reference, which are their value.
NodePtr Clone(xmlNode* original, Document& document, bool deep);

/// Appends copies of all children, with the white space between them.
void CloneChildren(xmlNode* original, xmlNode* copy);

}  // namespace Platform::Xml
