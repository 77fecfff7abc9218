#pragma once

#include "platform/xml/Handle.h"

namespace Platform::Xml {

/// A live map of the owner's members of one type: an element's attributes, or a document type's entities or notations,
/// which are read-only. Returns a new object with one reference.
IXMLDOMNamedNodeMap* MakeNodeMap(Handle& owner, xmlElementType memberType);

}  // namespace Platform::Xml
