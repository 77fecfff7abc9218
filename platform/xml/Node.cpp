/*
 * Makes, links and frees the nodes of a tree. MakeNode and MakeDataNode return a NodePtr that owns
 * the new node; Append or Link puts it into a tree, where plain pointers hold it, and Unlink takes
 * it out again for the caller to own. TreeDeleter frees whatever is left, children before parents.
 * A node's text lies either inside the node or in an array of its own, and SetContent and
 * FreeContent must agree on which.
 */
#include "platform/xml/Node.h"

#include <algorithm>

#include "platform/xml/AttributeList.h"
#include "platform/xml/Document.h"
#include "platform/xml/NodeBlocks.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

// A short text is kept in the two fields that only an element needs, as libxml2 does for its own compact trees.
constexpr std::size_t InsideLength = offsetof(xmlNode, psvi) - offsetof(xmlNode, properties);

xmlChar* Inside(xmlNode* text) {
    return reinterpret_cast<xmlChar*>(text) + offsetof(xmlNode, properties);
}

// Content at the Inside address is part of the node's own block, so delete[] must not see it. Null
// content is fine.
void FreeContent(xmlNode* node) {
    if (node->content != Inside(node)) {
        delete[] node->content;
    }
}

void FreeMembers(xmlNode* node) {
    for (xmlNode* member = FirstAttribute(node); member != nullptr;) {
        TreeDeleter()(std::exchange(member, NextAttribute(member)));
    }
}

// The node's children are already gone, but its members are not. Content is tested first, since a
// short text overwrites `nsDef`.
void FreeChildless(xmlNode* node) {
    if (node->type == XML_DOCUMENT_NODE) {
        delete &DocumentOf(node);
        return;
    }
    if (HasContent(node)) {
        FreeContent(node);
    } else if (IsNamespaceDeclaration(node)) {
        delete node->nsDef;
    }
    if (Details(node).isIndexed) {
        DocumentOf(node).idIndex.Forget();
    }
    FreeMembers(node);
    delete &Details(node);
}

// Field by field: a compiler clears the whole structure with `rep stos`, which takes longer to start than these stores
// take to run, and there is a node for nearly every tag, attribute and text.
static_assert(sizeof(xmlNode) <= offsetof(xmlNode, extra) + alignof(xmlNode), "a field would be left out");

// `new Node` leaves the libxml2 part uninitialised, and a reused block holds old bytes. Without
// these stores FreeContent could delete a stray pointer.
void SetFields(xmlNode& node, xmlElementType type, Document& document) noexcept {
    node._private = nullptr;
    node.type = type;
    node.name = AsXml("");
    node.children = node.last = node.parent = node.next = node.prev = nullptr;
    node.doc = &document;
    node.ns = nullptr;
    node.content = nullptr;
    node.properties = nullptr;
    node.nsDef = nullptr;
    node.psvi = nullptr;
    node.line = node.extra = 0;
}

}  // namespace

void* Node::operator new(std::size_t size) {
    return TakeNodeBlock(size);
}

void Node::operator delete(void* block, std::size_t size) noexcept {
    GiveNodeBlock(block, size);
}

void TreeDeleter::operator()(xmlNode* top) const noexcept {
    for (xmlNode* node = top; node != nullptr;) {
        if (node->children != nullptr) {
            // Clearing `children` marks the node as entered, so that it counts as childless when
            // the walk comes back up to it.
            node = std::exchange(node->children, nullptr);
        } else {
            // Read before the node is freed. For a with children b and c the walk enters a, frees
            // b, goes on to c, frees it, climbs to a and frees that. At `top` it stops, so the
            // siblings of `top` stay.
            xmlNode* const following = node == top ? nullptr : node->next != nullptr ? node->next : node->parent;
            FreeChildless(std::exchange(node, following));
        }
    }
}

NodePtr MakeNode(Document& document, xmlElementType type, Name name) {
    auto* const node = new Node;
    SetFields(*node, type, document);
    node->fullName = std::move(name);
    if (node->fullName) {
        node->fullName.Label(*node);
    }
    return NodePtr(node);
}

// `type` must be one that HasContent accepts, or FreeChildless would never free the text.
NodePtr MakeDataNode(Document& document, xmlElementType type, std::string_view data, Name name) {
    NodePtr node = MakeNode(document, type, std::move(name));
    SetContent(node.get(), data);
    return node;
}

bool HasContent(const xmlNode* node) {
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_DOCUMENT_TYPE_NODE:
    case XmlDeclarationType: return true;
    default: return false;
    }
}

void SetContent(xmlNode* node, std::string_view data) {
    // With 8-byte pointers there are 16 bytes inside: a text of 15 fits with its terminator, one
    // of 16 gets an array. Other types may need `properties`.
    const bool fitsInside = node->type == XML_TEXT_NODE && data.size() < InsideLength;
    xmlChar* const content = fitsInside ? Inside(node) : new xmlChar[data.size() + 1];
    FreeContent(node);
    *std::copy(data.begin(), data.end(), reinterpret_cast<char*>(content)) = '\0';
    node->content = content;
}

HiddenSpace& SpaceAtEnd(xmlNode* parent) {
    return parent->type == XML_DOCUMENT_NODE ? DocumentOf(parent).spaceAtEnd : Details(parent).spaceAtEnd;
}

HiddenSpace& SpaceBefore(xmlNode* parent, xmlNode* child) {
    return child != nullptr ? Details(child).spaceBefore : SpaceAtEnd(parent);
}

void Link(xmlNode* parent, xmlNode* child, xmlNode* before) noexcept {
    child->parent = parent;
    child->next = before;
    // One exchange puts the child in as the left neighbour of `before`, or as the last child, and
    // yields the node that was there. Putting X before B in A, B makes B's `prev` X and X's `prev`
    // A; the next line then sets A's `next`.
    child->prev = std::exchange(before != nullptr ? before->prev : parent->last, child);
    (child->prev != nullptr ? child->prev->next : parent->children) = child;
}

// The child must have a parent: at either end of the list, the parent's own pointer is changed.
void Unlink(xmlNode* child) noexcept {
    (child->prev != nullptr ? child->prev->next : child->parent->children) = child->next;
    (child->next != nullptr ? child->next->prev : child->parent->last) = child->prev;
    child->parent = child->prev = child->next = nullptr;
}

xmlNode* Append(xmlNode* parent, NodePtr child) noexcept {
    Link(parent, child.release(), nullptr);
    return parent->last;
}

xmlNode* FindChild(xmlNode* parent, xmlElementType type) {
    xmlNode* child = parent->children;
    while (child != nullptr && child->type != type) {
        child = child->next;
    }
    return child;
}

}  // namespace Platform::Xml
