// The nodes of the live tree. They are libxml2's structures, so that its XPath evaluator and validators work on them
// in place, but the engine makes, links and frees them itself: none is ever given to a libxml2 function that would.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <libxml/tree.h>

#include "platform/xml/HiddenSpace.h"
#include "platform/xml/Name.h"

namespace Platform::Xml {

struct Document;

/// The XML declaration is a child of its document under a type that no XPath node test matches.
inline constexpr xmlElementType XmlDeclarationType = XML_XINCLUDE_START;

/// Any node but a document. Attributes are Nodes too: an xmlAttr is the first part of an xmlNode. A document type keeps
/// its source text as `content`, and its entities and notations as `properties`.
struct Node : xmlNode {
    Name fullName;
    HiddenSpace spaceBefore;
    HiddenSpace spaceAtEnd;  ///< after the last child
    std::uint32_t sourceLine = 0;
    bool isDefaulted : 1 = false;     ///< an attribute that a DTD or schema supplied
    bool isIndexed : 1 = false;       ///< an attribute that the document's IdIndex may point at
    bool hasEndTag : 1 = false;       ///< an element that was read as <a></a>, and stays so when empty
    bool spellsOutSpace : 1 = false;  ///< a text whose white space was written as character references
    bool isToBeHidden : 1 = false;    ///< white space that is a node only until the validator has seen it

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};

/// `node` is not a document.
inline Node& Details(xmlNode* node) {
    return *static_cast<Node*>(node);
}

inline const Name& NameOf(xmlNode* node) {
    return Details(node).fullName;
}

inline xmlAttr* AsXmlAttr(xmlNode* attribute) {
    return reinterpret_cast<xmlAttr*>(attribute);
}

/// Frees a node that has no parent, with all below it, without recursion.
struct TreeDeleter {
    void operator()(xmlNode* top) const noexcept;
};

/// A new subtree, until it is linked into a tree or handed out.
using NodePtr = std::unique_ptr<xmlNode, TreeDeleter>;

NodePtr MakeNode(Document& document, xmlElementType type, Name name = {});
NodePtr MakeDataNode(Document& document, xmlElementType type, std::string_view data, Name name = {});

/// Whether `content` is the node's own text.
bool HasContent(const xmlNode* node);

/// `data` is not part of the present content. A failure leaves that as it was.
void SetContent(xmlNode* node, std::string_view data);

HiddenSpace& SpaceAtEnd(xmlNode* parent);

/// The white space in front of `child`, or at the end of `parent` when there is no child.
HiddenSpace& SpaceBefore(xmlNode* parent, xmlNode* child);

/// Plain pointer work, with no check and no regard for ownership. A null `before` means at the end.
void Link(xmlNode* parent, xmlNode* child, xmlNode* before) noexcept;
void Unlink(xmlNode* child) noexcept;

/// Links a new subtree as the last child, and returns it.
xmlNode* Append(xmlNode* parent, NodePtr child) noexcept;

xmlNode* FindChild(xmlNode* parent, xmlElementType type);

}  // namespace Platform::Xml
