// What may stand where. Each check fails with the rule that would be broken, and changes nothing.
#pragma once

#include <string_view>

#include <libxml/tree.h>

namespace Platform::Xml {

/// Fails for a node whose children cannot be changed: all that belongs to the DTD, and a namespace declaration.
void RequireEditableChildren(const xmlNode* parent);

/// For putting `child` (or, for a fragment, its children) in front of `before`, while `replaced`, if any, leaves.
void RequireInsertable(xmlNode* parent, xmlNode* child, const xmlNode* before, const xmlNode* replaced);

/// For the data of a comment, a processing instruction, a CDATA section or the XML declaration; any other type takes
/// all texts.
void RequireWritableData(xmlElementType type, std::string_view data);

}  // namespace Platform::Xml
