// What stands before the root element. The parser reports neither its white space nor the text of the XML declaration
// and the document type, so they are cut from the source, which the parser has found well-formed by then, but for one
// thing that it lets pass.
#pragma once

#include <string_view>

#include "platform/xml/Document.h"

namespace Platform::Xml {

/// Completes a document that so far holds the comments and instructions of `text`, which runs at least up to the root
/// element. `parsed` carries the DTD. Fails for an internal subset behind the document type's end.
void CompleteProlog(Document& document, std::string_view text, const xmlDoc& parsed);

/// The text with the line ends that the parser would report.
std::string WithLineFeeds(std::string_view text);

}  // namespace Platform::Xml
