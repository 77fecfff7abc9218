#include "platform/xml/AttributeEdits.h"

#include "platform/xml/AttributeList.h"
#include "platform/xml/Handle.h"
#include "platform/xml/Namespaces.h"
#include "platform/xml/TreeEdits.h"

namespace Platform::Xml {
namespace {

void NoteListChange(xmlNode* element) {
    ++Handle::Of(element)->attributeListVersion;
    DocumentOf(element).idIndex.NoteEdit();
}

}  // namespace

void SetAttributeValue(xmlNode* attribute, std::string_view value) {
    if (attribute->parent != nullptr && IsNamespaceDeclaration(attribute)) {
        RequireDeclarable(attribute->parent, AsView(attribute->nsDef->prefix), value);
    }
    ReplaceChildrenByText(attribute, value);
    UpdateDeclaration(attribute);
}

void SetAttribute(xmlNode* element, std::string_view name, std::string_view value) {
    if (xmlNode* const existing = FindAttribute(element, name)) {
        SetAttributeValue(existing, value);
        return;
    }
    NodePtr attribute = MakeAttribute(DocumentOf(element), DocumentOf(element).attributeNames.Get(name, {}), value);
    if (IsNamespaceDeclaration(attribute.get())) {
        RequireDeclarable(element, AsView(attribute->nsDef->prefix), value);
    }
    AddAttribute(element, std::move(attribute));
    NoteListChange(element);
}

xmlNode* FindAttributeToReplace(xmlNode* element, xmlNode* attribute) {
    Require(attribute->type == XML_ATTRIBUTE_NODE, "the node is not an attribute");
    Require(attribute->parent == nullptr || attribute->parent == element, "the attribute belongs to another element");
    if (IsNamespaceDeclaration(attribute)) {
        RequireDeclarable(element, AsView(attribute->nsDef->prefix), AsView(attribute->nsDef->href));
    }
    const Name& name = NameOf(attribute);
    xmlNode* const sameName = FindAttribute(element, name.Qualified());
    xmlNode* const sameMeaning = name.Uri().empty() ? nullptr : FindAttribute(element, name.Local(), name.Uri());
    Require(sameName == nullptr || sameMeaning == nullptr || sameName == sameMeaning,
            "the attribute would take the place of two others");
    xmlNode* const replaced = sameName != nullptr ? sameName : sameMeaning;
    return replaced != attribute ? replaced : nullptr;
}

void AttachAttribute(xmlNode* element, xmlNode* attribute, xmlNode* replaced) noexcept {
    if (attribute->parent == element) {
        return;
    }
    xmlNode* const formerKeeper = Handle::KeeperOf(attribute);
    MoveToDocument(attribute, DocumentOf(element));
    LinkAttribute(element, attribute, replaced);
    NoteListChange(element);
    Handle::Moved(attribute, formerKeeper);
    if (replaced != nullptr) {
        DetachAttribute(replaced);
    }
}

void DetachAttribute(xmlNode* attribute) noexcept {
    xmlNode* const element = attribute->parent;
    UnlinkAttribute(attribute);
    Details(attribute).isDefaulted = false;
    NoteListChange(element);
    Handle::Moved(attribute, element);
}

}  // namespace Platform::Xml
