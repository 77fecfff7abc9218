#pragma once

#include <optional>
#include <string>

#include <libxml/tree.h>

namespace Platform::Xml {

/// What the element's own xml:space attribute asks for, if it asks for anything.
std::optional<bool> AsksToPreserveSpace(xmlNode* element);

/// The texts and CDATA sections in and below a node, joined; for a comment or an instruction, its data. Unless white
/// space is preserved, hidden white space counts as one blank and the ends are trimmed.
std::string TextOf(xmlNode* node);

}  // namespace Platform::Xml
