/*
 * Turns MSXML pointers into new backend objects by two routes. A pointer that already has its
 * specific interface goes through Wrap, while a plain node goes through WrapAs, which queries for
 * that interface. WinNode::wrapNode reads the node's type and lets WrapByType choose the class.
 * Entities and notations have no wrapper function of their own and are made only by this last
 * route.
 */
#include "dom/msxml/WrapWin.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WinEntity.h"
#include "dom/msxml/WinNotation.h"

namespace DOM {

namespace {

// Uses the constructor with the interface alone. For node classes the second argument is then
// empty, so the base queries the interface for IXMLDOMNode.
template <typename Backend, typename Interface>
RefPointer<Backend> Wrap(ComPtr<Interface> object) {
    return RefPointer<Backend>(object ? new Backend(std::move(object)) : nullptr);
}

/// A node that lacks the interface gets its object all the same, and that object's operations then fail.
template <typename Backend, typename Interface>
RefPointer<Backend> WrapAs(ComPtr<IXMLDOMNode> node) {
    if (!node) {
        return nullptr;
    }
    // The query must come before node is moved. If it fails, own is empty and the base constructor
    // ignores node as well, so the new object has no node at all.
    ComPtr<Interface> own = node.As<Interface>();
    return RefPointer<Backend>(new Backend(std::move(own), std::move(node)));
}

/// The object of the class for the node's type.
RefPointer<WinNode> WrapByType(DOMNodeType type, ComPtr<IXMLDOMNode> node) {
    switch (type) {
    case NODE_ELEMENT: return WrapAs<WinElement, IXMLDOMElement>(std::move(node));
    case NODE_ATTRIBUTE: return WrapAs<WinAttr, IXMLDOMAttribute>(std::move(node));
    case NODE_TEXT: return WrapAs<WinText, IXMLDOMText>(std::move(node));
    case NODE_CDATA_SECTION: return WrapAs<WinCDATASection, IXMLDOMCDATASection>(std::move(node));
    case NODE_ENTITY_REFERENCE: return WrapAs<WinEntityReference, IXMLDOMEntityReference>(std::move(node));
    case NODE_ENTITY: return WrapAs<WinEntity, IXMLDOMEntity>(std::move(node));
    case NODE_PROCESSING_INSTRUCTION:
        return WrapAs<WinProcessingInstruction, IXMLDOMProcessingInstruction>(std::move(node));
    case NODE_COMMENT: return WrapAs<WinComment, IXMLDOMComment>(std::move(node));
    // Documents are asked for IXMLDOMDocument2, not the older IXMLDOMDocument that wrapWinDocument
    // receives.
    case NODE_DOCUMENT: return WrapAs<WinDocument, IXMLDOMDocument2>(std::move(node));
    case NODE_DOCUMENT_TYPE: return WrapAs<WinDocumentType, IXMLDOMDocumentType>(std::move(node));
    case NODE_DOCUMENT_FRAGMENT: return WrapAs<WinDocumentFragment, IXMLDOMDocumentFragment>(std::move(node));
    case NODE_NOTATION: return WrapAs<WinNotation, IXMLDOMNotation>(std::move(node));
    // A type without a class of its own still gets the common operations of a plain WinNode.
    default: return wrapWinNode(std::move(node));
    }
}

}  // namespace

RefPointer<WinNode> WinNode::wrapNode(ComPtr<IXMLDOMNode> node) {
    if (!node) {
        return nullptr;
    }
    // Read before the move on the next line, which empties node.
    const DOMNodeType type = Ask(node, &IXMLDOMNode::get_nodeType);
    RefPointer<WinNode> made = WrapByType(type, std::move(node));
    // The type is remembered only if the object kept its node, and getNodeType then needs no call
    // to MSXML. Otherwise m_type stays UnknownType, so that getNodeType goes to the empty pointer
    // and does not answer for a node that is not there. The holder made cannot be empty, since
    // node was tested above.
    if (made->m_node) {
        made->m_type.store(type, std::memory_order_relaxed);
    }
    return made;
}

// The type is not looked at, so even an element comes out as a plain WinNode.
RefPointer<WinNode> wrapWinNode(ComPtr<IXMLDOMNode> node) {
    return Wrap<WinNode>(std::move(node));
}

RefPointer<WinElement> wrapWinElement(ComPtr<IXMLDOMElement> element) {
    return Wrap<WinElement>(std::move(element));
}

// The node is passed along with the queried interface, which spares the base a query back to
// IXMLDOMNode.
RefPointer<WinElement> wrapWinElementFromNode(ComPtr<IXMLDOMNode> node) {
    return WrapAs<WinElement, IXMLDOMElement>(std::move(node));
}

RefPointer<WinAttr> wrapWinAttr(ComPtr<IXMLDOMAttribute> attribute) {
    return Wrap<WinAttr>(std::move(attribute));
}

RefPointer<WinAttr> wrapWinAttrFromNode(ComPtr<IXMLDOMNode> node) {
    return WrapAs<WinAttr, IXMLDOMAttribute>(std::move(node));
}

RefPointer<WinText> wrapWinText(ComPtr<IXMLDOMText> text) {
    return Wrap<WinText>(std::move(text));
}

RefPointer<WinCDATASection> wrapWinCDATASection(ComPtr<IXMLDOMCDATASection> section) {
    return Wrap<WinCDATASection>(std::move(section));
}

RefPointer<WinComment> wrapWinComment(ComPtr<IXMLDOMComment> comment) {
    return Wrap<WinComment>(std::move(comment));
}

RefPointer<WinProcessingInstruction> wrapWinProcessingInstruction(ComPtr<IXMLDOMProcessingInstruction> instruction) {
    return Wrap<WinProcessingInstruction>(std::move(instruction));
}

RefPointer<WinEntityReference> wrapWinEntityReference(ComPtr<IXMLDOMEntityReference> reference) {
    return Wrap<WinEntityReference>(std::move(reference));
}

RefPointer<WinDocumentFragment> wrapWinDocumentFragment(ComPtr<IXMLDOMDocumentFragment> fragment) {
    return Wrap<WinDocumentFragment>(std::move(fragment));
}

RefPointer<WinDocumentType> wrapWinDocumentType(ComPtr<IXMLDOMDocumentType> doctype) {
    return Wrap<WinDocumentType>(std::move(doctype));
}

RefPointer<WinDocument> wrapWinDocument(ComPtr<IXMLDOMDocument> document) {
    // The test is on the pointer received, not on the query's result. A document without
    // IXMLDOMDocument2 thus still gives an object, but one with an empty interface.
    return document ? RefPointer<WinDocument>(new WinDocument(document.As<IXMLDOMDocument2>())) : nullptr;
}

RefPointer<WinDOMImplementation> wrapWinDOMImplementation(ComPtr<IXMLDOMImplementation> implementation) {
    return Wrap<WinDOMImplementation>(std::move(implementation));
}

RefPointer<WinNodeList> wrapWinNodeList(ComPtr<IXMLDOMNodeList> list) {
    return Wrap<WinNodeList>(std::move(list));
}

RefPointer<WinNamedNodeMap> wrapWinNamedNodeMap(ComPtr<IXMLDOMNamedNodeMap> map) {
    return Wrap<WinNamedNodeMap>(std::move(map));
}

}  // namespace DOM
