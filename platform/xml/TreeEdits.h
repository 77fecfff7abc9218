// Changes to child lists and to the data of a node. Each checks and allocates first, and then cannot fail.
//
// Hidden white space behaves as if it were text that the caller cannot name: it stays where it stood.
#pragma once

#include <string_view>

#include "platform/xml/Node.h"

namespace Platform::Xml {

/// Moves `child`, from any document, in front of `before`, or to the end. `parent` has a handle.
void InsertChild(xmlNode* parent, xmlNode* child, xmlNode* before);
void ReplaceChild(xmlNode* parent, xmlNode* child, xmlNode* replaced);
void RemoveChild(xmlNode* parent, xmlNode* child);

/// Drops all children, and the white space between them.
void RemoveChildren(xmlNode* parent) noexcept;

/// Makes one text, or nothing for an empty one, all the content of an element, fragment or attribute.
void ReplaceChildrenByText(xmlNode* parent, std::string_view text);

/// For a text, a CDATA section, a comment or a processing instruction.
void SetData(xmlNode* node, std::string_view data);

/// Leaves `head` as the data of a text, and puts the detached text `rest` behind it if it has a parent.
void SplitText(xmlNode* text, std::string_view head, xmlNode* rest);

/// Makes an unlinked subtree the document's own.
void MoveToDocument(xmlNode* top, Document& document) noexcept;

}  // namespace Platform::Xml
