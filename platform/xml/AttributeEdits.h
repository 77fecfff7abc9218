// Changes to an element's attributes. Each checks and allocates first, and then cannot fail. The element has a handle.
#pragma once

#include <string_view>

#include <libxml/tree.h>

namespace Platform::Xml {

void SetAttributeValue(xmlNode* attribute, std::string_view value);

/// Changes the attribute of that name, or adds one.
void SetAttribute(xmlNode* element, std::string_view name, std::string_view value);

/// Checks that `attribute` can join the element, and returns the attribute whose place it would take, if any.
xmlNode* FindAttributeToReplace(xmlNode* element, xmlNode* attribute);

/// Attaches an attribute, from any document, that has passed that check.
void AttachAttribute(xmlNode* element, xmlNode* attribute, xmlNode* replaced) noexcept;
void DetachAttribute(xmlNode* attribute) noexcept;

}  // namespace Platform::Xml
