// From an MSXML interface of a known kind to a new backend object for it. An empty pointer gives an empty holder.
#pragma once

#include "dom/msxml/WinAttr.h"
#include "dom/msxml/WinCDATASection.h"
#include "dom/msxml/WinComment.h"
#include "dom/msxml/WinDOMImplementation.h"
#include "dom/msxml/WinDocument.h"
#include "dom/msxml/WinDocumentFragment.h"
#include "dom/msxml/WinDocumentType.h"
#include "dom/msxml/WinElement.h"
#include "dom/msxml/WinEntityReference.h"
#include "dom/msxml/WinNamedNodeMap.h"
#include "dom/msxml/WinNode.h"
#include "dom/msxml/WinNodeList.h"
#include "dom/msxml/WinProcessingInstruction.h"
#include "dom/msxml/WinText.h"

namespace DOM {

// Always makes a plain WinNode. Use WinNode::wrapNode to get the class that fits the node's type.
RefPointer<WinNode> wrapWinNode(ComPtr<IXMLDOMNode> node);
// The typed wrappers do not record the node type, so the first getNodeType on their result asks
// MSXML.
RefPointer<WinElement> wrapWinElement(ComPtr<IXMLDOMElement> element);
// The caller must know that the node is an element. Any other kind gives a holder that is not
// empty, around an object without a node, so testing the holder does not reveal the mistake.
RefPointer<WinElement> wrapWinElementFromNode(ComPtr<IXMLDOMNode> node);
RefPointer<WinAttr> wrapWinAttr(ComPtr<IXMLDOMAttribute> attribute);
// The same precondition holds here: the node must be an attribute.
RefPointer<WinAttr> wrapWinAttrFromNode(ComPtr<IXMLDOMNode> node);
RefPointer<WinText> wrapWinText(ComPtr<IXMLDOMText> text);
RefPointer<WinCDATASection> wrapWinCDATASection(ComPtr<IXMLDOMCDATASection> section);
RefPointer<WinComment> wrapWinComment(ComPtr<IXMLDOMComment> comment);
RefPointer<WinProcessingInstruction> wrapWinProcessingInstruction(ComPtr<IXMLDOMProcessingInstruction> instruction);
RefPointer<WinEntityReference> wrapWinEntityReference(ComPtr<IXMLDOMEntityReference> reference);
RefPointer<WinDocumentFragment> wrapWinDocumentFragment(ComPtr<IXMLDOMDocumentFragment> fragment);
RefPointer<WinDocumentType> wrapWinDocumentType(ComPtr<IXMLDOMDocumentType> doctype);
// Takes the base document interface and queries it for IXMLDOMDocument2.
RefPointer<WinDocument> wrapWinDocument(ComPtr<IXMLDOMDocument> document);
RefPointer<WinDOMImplementation> wrapWinDOMImplementation(ComPtr<IXMLDOMImplementation> implementation);
// Wraps the list only; its nodes get their wrappers one by one when they are fetched.
RefPointer<WinNodeList> wrapWinNodeList(ComPtr<IXMLDOMNodeList> list);
RefPointer<WinNamedNodeMap> wrapWinNamedNodeMap(ComPtr<IXMLDOMNamedNodeMap> map);

}  // namespace DOM
