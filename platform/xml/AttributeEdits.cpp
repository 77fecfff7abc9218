/*
 * Changes an element's attributes in two stages: whatever can throw comes first, and the linking
 * afterwards is noexcept, so a refused change leaves the list as it was. To move in an existing
 * attribute, call FindAttributeToReplace and pass its result to AttachAttribute. Both ways of
 * adding, and detaching, go through NoteListChange, which keeps the handle's version and count in
 * step with the list.
 */
#include "platform/xml/AttributeEdits.h"

#include "platform/xml/AttributeLimit.h"
#include "platform/xml/AttributeList.h"
#include "platform/xml/Handle.h"
#include "platform/xml/Namespaces.h"
#include "platform/xml/TreeEdits.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

/// `change` is the number of attributes that the element has gained, or lost.
void NoteListChange(xmlNode* element, int change) {
    Handle& handle = *Handle::Of(element);
    ++handle.attributeListVersion;
    // The marker for an uncounted list must stay as it is: adding to it would pass for a real
    // count. RequireRoomForAttribute replaces it when a count is first needed.
    if (handle.attributeCount != Handle::UncountedAttributes) {
        handle.attributeCount += change;
    }
    DocumentOf(element).idIndex.NoteEdit();
}

/// An element that a load would refuse must not be written, so it takes no more attributes than a tag may have. They
/// are counted once for each handle, and then kept count of, so that adding many is not slowed by the counting.
void RequireRoomForAttribute(xmlNode* element) {
    Handle& handle = *Handle::Of(element);
    if (handle.attributeCount == Handle::UncountedAttributes) {
        int count = 0;
        ForEachAttribute(element, [&](xmlNode*) { ++count; });
        handle.attributeCount = count;
    }
    // One more for the attribute about to come: with 9999 present the check passes, with 10000 it
    // throws.
    AttributeLimit::CheckCount(handle.attributeCount + 1);
}

}  // namespace

void SetAttributeValue(xmlNode* attribute, std::string_view value) {
    if (attribute->parent != nullptr && IsNamespaceDeclaration(attribute)) {
        RequireDeclarable(attribute->parent, AsView(attribute->nsDef->prefix), value);
    }
    ReplaceChildrenByText(attribute, value);
    // A declaration's record points into the text that was just replaced, so it has to be pointed
    // at the new text.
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
    // The last step that can throw. The new attribute still belongs to the NodePtr here, so a
    // refusal frees it and leaves the element alone.
    RequireRoomForAttribute(element);
    AddAttribute(element, std::move(attribute));
    NoteListChange(element, 1);
}

xmlNode* FindAttributeToReplace(xmlNode* element, xmlNode* attribute) {
    Require(attribute->type == XML_ATTRIBUTE_NODE, "the node is not an attribute");
    Require(attribute->parent == nullptr || attribute->parent == element, "the attribute belongs to another element");
    if (IsNamespaceDeclaration(attribute)) {
        RequireDeclarable(element, AsView(attribute->nsDef->prefix), AsView(attribute->nsDef->href));
    }
    const Name& name = NameOf(attribute);
    xmlNode* const sameName = FindAttribute(element, name.Qualified());
    // Two prefixes can stand for one namespace, so a match by local name and URI counts as well.
    // Say the element has a:x in u1 and b:x in u2: a new a:x in u2 matches the first by name and
    // the second by meaning, and is refused, as it can replace only one.
    xmlNode* const sameMeaning = name.Uri().empty() ? nullptr : FindAttribute(element, name.Local(), name.Uri());
    Require(sameName == nullptr || sameMeaning == nullptr || sameName == sameMeaning,
            "the attribute would take the place of two others");
    xmlNode* const replaced = sameName != nullptr ? sameName : sameMeaning;
    // Room is needed only when the list will grow, not for a replacement or an attribute that is
    // already here.
    if (replaced == nullptr && attribute->parent != element) {
        RequireRoomForAttribute(element);
    }
    // An attribute that is already in the element can find itself, and must not be reported as its
    // own replacement.
    return replaced != attribute ? replaced : nullptr;
}

void AttachAttribute(xmlNode* element, xmlNode* attribute, xmlNode* replaced) noexcept {
    if (attribute->parent == element) {
        return;
    }
    // Must be read before linking changes the attribute's parent.
    xmlNode* const formerKeeper = Handle::KeeperOf(attribute);
    MoveToDocument(attribute, DocumentOf(element));
    // The replaced attribute is still linked, so that it can mark the place; it is detached last.
    // The count goes up by one and down again, which is why a full element can still take a
    // replacement.
    LinkAttribute(element, attribute, replaced);
    NoteListChange(element, 1);
    Handle::Moved(attribute, formerKeeper);
    if (replaced != nullptr) {
        DetachAttribute(replaced);
    }
}

void DetachAttribute(xmlNode* attribute) noexcept {
    // Unlinking clears the parent, which the two calls at the end still need.
    xmlNode* const element = attribute->parent;
    UnlinkAttribute(attribute);
    Details(attribute).isDefaulted = false;
    NoteListChange(element, -1);
    Handle::Moved(attribute, element);
}

}  // namespace Platform::Xml
