// A tree as XML text.
#pragma once

#include <string>

#include "platform/xml/Document.h"

namespace Platform::Xml {

/// The node as it would be saved, in UTF-8 and so without the declaration's encoding.
std::string XmlOf(xmlNode* node);

/// Just what XPath sees of the node, as a document that needs nothing else: defaults and inherited namespace
/// declarations are written out, and the XML declaration, the document type and hidden white space are not.
std::string DataOf(xmlNode* node);

/// Writes the document, in its declared encoding, all or nothing. A failure gives its reason with the path.
void Save(Document& document, const Location& location);

}  // namespace Platform::Xml
