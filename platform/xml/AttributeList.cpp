/*
 * Presents two libxml2 chains as one list: the xmlNs records in nsDef, then the nodes in
 * properties. Walking, finding and linking all rest on the record that a declaration node carries:
 * it decides which chain the node is in, and its _private leads back to the node. MakeAttribute
 * builds that record when a name is in the xmlns namespace, so it has to run before the node is
 * linked. The value stays in child nodes, and the record only points into it.
 */
#include "platform/xml/AttributeList.h"

#include "platform/xml/Strings.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

xmlNode* FirstOf(xmlNs* declarations, xmlNode* owner) {
    // With no declaration left, the list goes on with the properties. For an element with xmlns:a
    // and x, the walk starts at the node behind the record of xmlns:a, whose next record is null,
    // and so comes to x.
    return declarations != nullptr ? static_cast<xmlNode*>(declarations->_private)
                                   : reinterpret_cast<xmlNode*>(owner->properties);
}

template <typename Predicate>
xmlNode* FindByName(xmlNode* owner, Predicate matches) {
    xmlNode* attribute = FirstAttribute(owner);
    while (attribute != nullptr && !matches(NameOf(attribute))) {
        attribute = NextAttribute(attribute);
    }
    return attribute;
}

/// The pointer that leads to `record` in the element's declarations; for null, the one at their end.
xmlNs*& LinkTo(xmlNode* element, const xmlNs* record) {
    xmlNs** link = &element->nsDef;
    // The record must be in this element's chain, or be null: the loop has no other end. Returning
    // the link itself lets callers splice at the head as they do elsewhere.
    while (*link != record) {
        link = &(*link)->next;
    }
    return *link;
}

xmlNode* LastProperty(xmlNode* owner) {
    xmlNode* last = FirstOf(nullptr, owner);
    while (last != nullptr && last->next != nullptr) {
        last = last->next;
    }
    return last;
}

}  // namespace

xmlNode* FirstAttribute(xmlNode* owner) {
    // An attribute must not get here as an owner: its nsDef is its own record, which would lead
    // straight back to it.
    switch (owner->type) {
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_TYPE_NODE:
    case XML_ENTITY_NODE:
    case XML_NOTATION_NODE: return FirstOf(owner->nsDef, owner);
    default: return nullptr;
    }
}

xmlNode* NextAttribute(xmlNode* attribute) {
    // A declaration node's own next stays null; its order is kept in the records alone.
    return IsNamespaceDeclaration(attribute) ? FirstOf(attribute->nsDef->next, attribute->parent) : attribute->next;
}

xmlNode* FindAttribute(xmlNode* owner, std::string_view qualifiedName) {
    return FindByName(owner, [&](const Name& name) { return name.Qualified() == qualifiedName; });
}

xmlNode* FindAttribute(xmlNode* owner, std::string_view localName, std::string_view uri) {
    return FindByName(owner, [&](const Name& name) { return name.Local() == localName && name.Uri() == uri; });
}

std::string ValueOf(xmlNode* attribute) {
    std::string value;
    for (xmlNode* node = attribute->children; node != nullptr; node = NextInTree(node, attribute)) {
        value += AsView(node->content);
    }
    return value;
}

std::optional<std::string> AttributeValue(xmlNode* owner, std::string_view qualifiedName) {
    xmlNode* const attribute = FindAttribute(owner, qualifiedName);
    // A missing attribute gives nullopt, and one with an empty value gives an empty string.
    return attribute != nullptr ? std::optional(ValueOf(attribute)) : std::nullopt;
}

NodePtr MakeAttribute(Document& document, Name name, std::string_view value) {
    NodePtr attribute = MakeNode(document, XML_ATTRIBUTE_NODE, std::move(name));
    if (!value.empty()) {
        Append(attribute.get(), MakeDataNode(document, XML_TEXT_NODE, value));
    }
    // The name was moved into the node, so it is read from there. The record's prefix points into
    // those characters and relies on the node keeping them.
    if (const Name& own = NameOf(attribute.get()); own.Uri() == XmlnsNamespace) {
        attribute->nsDef = new xmlNs{};
        attribute->nsDef->type = XML_LOCAL_NAMESPACE;
        // A plain xmlns has no prefix and declares the default namespace, which libxml2 marks by a
        // null prefix; xmlns:a gives "a".
        attribute->nsDef->prefix = own.Prefix().empty() ? nullptr : AsXml(own.Local().data());
        attribute->nsDef->_private = attribute.get();
        UpdateDeclaration(attribute.get());
    }
    return attribute;
}

NodePtr MakeNamespaceDeclaration(Document& document, std::string_view prefix, std::string_view uri) {
    return MakeAttribute(
        document, prefix.empty() ? Name({}, "xmlns", XmlnsNamespace) : Name("xmlns", prefix, XmlnsNamespace), uri);
}

// A declaration's children cannot be edited, so its value is one text or none.
void UpdateDeclaration(xmlNode* attribute) noexcept {
    if (IsNamespaceDeclaration(attribute)) {
        // An empty value has no text node, so href gets a literal instead of null. Otherwise it
        // borrows the child's content, and goes stale when that is replaced without a call to this
        // function.
        attribute->nsDef->href = attribute->children != nullptr ? attribute->children->content : AsXml("");
    }
}

void LinkAttribute(xmlNode* owner, xmlNode* attribute, xmlNode* after) noexcept {
    attribute->parent = owner;
    const bool goesAfter = after != nullptr && IsNamespaceDeclaration(after) == IsNamespaceDeclaration(attribute);
    if (IsNamespaceDeclaration(attribute)) {
        // The exchange puts the new record into the link and hands back what was there: between A
        // and B, A leads to the new record and that one to B.
        attribute->nsDef->next =
            std::exchange(goesAfter ? after->nsDef->next : LinkTo(owner, nullptr), attribute->nsDef);
        return;
    }
    attribute->prev = goesAfter ? after : LastProperty(owner);
    // No predecessor means that the owner had no properties, as a new one goes to the end unless
    // told otherwise.
    if (attribute->prev == nullptr) {
        owner->properties = AsXmlAttr(attribute);
        return;
    }
    attribute->next = std::exchange(attribute->prev->next, attribute);
    if (attribute->next != nullptr) {
        attribute->next->prev = attribute;
    }
}

void UnlinkAttribute(xmlNode* attribute) noexcept {
    if (IsNamespaceDeclaration(attribute)) {
        xmlNs*& link = LinkTo(attribute->parent, attribute->nsDef);
        link = std::exchange(attribute->nsDef->next, nullptr);
    } else if (attribute->prev != nullptr) {
        attribute->prev->next = attribute->next;
    } else {
        attribute->parent->properties = AsXmlAttr(attribute->next);
    }
    // Does nothing for a declaration, whose node has no neighbours of its own.
    if (attribute->next != nullptr) {
        attribute->next->prev = attribute->prev;
    }
    // LinkAttribute does not reset next for a declaration or the first property, so a pointer left
    // here would survive into the next list.
    attribute->parent = attribute->prev = attribute->next = nullptr;
}

xmlNode* AddAttribute(xmlNode* owner, NodePtr attribute, xmlNode* after) noexcept {
    LinkAttribute(owner, attribute.get(), after);
    // From here on the owner's list holds the node, so the NodePtr must let go of it.
    return attribute.release();
}

}  // namespace Platform::Xml
