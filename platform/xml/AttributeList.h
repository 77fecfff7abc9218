// An element's attributes as one list: its namespace declarations, then the others.
//
// libxml2 wants the declarations apart, as xmlNs records in `nsDef`. So a declaration is an attribute node that owns
// such a record (in its own `nsDef`), and the record leads back to the node (through `_private`).
#pragma once

#include <optional>
#include <string>

#include "platform/xml/Node.h"

namespace Platform::Xml {

inline bool IsNamespaceDeclaration(const xmlNode* node) {
    return node->type == XML_ATTRIBUTE_NODE && node->nsDef != nullptr;
}

/// Also for the members of a document type and the identifiers of an entity or notation; null for any other node.
xmlNode* FirstAttribute(xmlNode* owner);
xmlNode* NextAttribute(xmlNode* attribute);

xmlNode* FindAttribute(xmlNode* owner, std::string_view qualifiedName);
xmlNode* FindAttribute(xmlNode* owner, std::string_view localName, std::string_view uri);

std::string ValueOf(xmlNode* attribute);
std::optional<std::string> AttributeValue(xmlNode* owner, std::string_view qualifiedName);

NodePtr MakeAttribute(Document& document, Name name, std::string_view value);
NodePtr MakeNamespaceDeclaration(Document& document, std::string_view prefix, std::string_view uri);

/// Lets a declaration's record follow a change of its value.
void UpdateDeclaration(xmlNode* attribute) noexcept;

/// Plain pointer work, as Link and Unlink. `after`, if given, is a member of the list: the attribute goes behind it
/// when both are declarations or both are not, and otherwise to the end of its own kind.
void LinkAttribute(xmlNode* owner, xmlNode* attribute, xmlNode* after = nullptr) noexcept;
void UnlinkAttribute(xmlNode* attribute) noexcept;

/// Links a new attribute in that way, and returns it.
xmlNode* AddAttribute(xmlNode* owner, NodePtr attribute, xmlNode* after = nullptr) noexcept;

}  // namespace Platform::Xml
