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
///
/// This is all that a text, a CDATA section or a comment has: such a node never has a name or children, and there are
/// more of them than of all other nodes together. Every other kind is a FullNode.
struct Node : xmlNode {
    HiddenSpace spaceBefore;
    std::uint32_t sourceLine = 0;
    bool isDefaulted : 1 = false;     ///< an attribute that a DTD or schema supplied
    bool isIndexed : 1 = false;       ///< an attribute that the document's IdIndex may point at
    bool hasEndTag : 1 = false;       ///< an element that was read as <a></a>, and stays so when empty
    bool spellsOutSpace : 1 = false;  ///< a text whose white space was written as character references
    bool isToBeHidden : 1 = false;    ///< white space that is a node only until the validator has seen it

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};

/// What a node of a kind that may have a name or children has besides. Only NameOf and SpaceAtEnd reach these fields,
/// and both look at the kind first, so nothing touches them in a node that was made without them.
struct FullNode : Node {
    Name fullName;
    HiddenSpace spaceAtEnd;  ///< after the last child
};

// The C library gives a block a multiple of 16 bytes, 8 of which are its own, so each of these fills its block.
static_assert(sizeof(Node) % 16 == 8 && sizeof(FullNode) % 16 == 8, "a node would leave part of its block unused");

/// Whether a node of the kind is a plain Node, with neither a name nor children.
constexpr bool IsUnnamedLeaf(xmlElementType type) {
    return type == XML_TEXT_NODE || type == XML_CDATA_SECTION_NODE || type == XML_COMMENT_NODE;
}

/// `node` is not a document.
inline Node& Details(xmlNode* node) {
    return *static_cast<Node*>(node);
}

/// The name of an unnamed leaf, which is empty.
inline constinit const Name NoName;

inline const Name& NameOf(xmlNode* node) {
    return IsUnnamedLeaf(node->type) ? NoName : static_cast<FullNode&>(Details(node)).fullName;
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

/// `name` is empty for an unnamed leaf.
NodePtr MakeNode(Document& document, xmlElementType type, Name name = {});
NodePtr MakeDataNode(Document& document, xmlElementType type, std::string_view data, Name name = {});

/// Whether `content` is the node's own text.
bool HasContent(const xmlNode* node);

/// `data` is not part of the present content. A failure leaves that as it was.
void SetContent(xmlNode* node, std::string_view data);

/// An unnamed leaf has no room for space at its end. It gets a stand-in, shared by all, that stays empty: space gathers
/// only at the end of a node that has or had a child, and the tree's rules give such a leaf none.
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
