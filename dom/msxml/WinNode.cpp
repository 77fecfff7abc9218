/*
 * Carries out the node operations by forwarding each to the IXMLDOMNode in m_node and wrapping
 * what comes back. Nodes pass through wrapNode, which picks the class by node type, while lists,
 * maps and documents have wrappers of their own. The string getters hand MSXML's answer and the
 * caller's holder to Deliver and return its reference. Arguments that are nodes are unwrapped by
 * NodeOf first. The attribute tests go to the attribute map directly and treat failures in their
 * own ways.
 */
#include "dom/msxml/WinNode.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WrapWin.h"
#include "platform/com/ObjectPool.h"

namespace DOM {

namespace {

// The pointer is borrowed: the argument's holder keeps the backend alive, and that keeps the COM
// reference. Use it within the call and do not store it.
IXMLDOMNode* NodeOf(const RefPointer<WinNode>& argument) {
    return Required(argument).getMsxmlNode().Get();
}

}  // namespace

// Derived classes inherit this pair, so the size is that of the object being made and can exceed
// sizeof(WinNode). The block must go back with the size it was taken with.
void* WinNode::operator new(std::size_t size) {
    return Platform::TakeBlock(size);
}

void WinNode::operator delete(void* object, std::size_t size) noexcept {
    Platform::GiveBackBlock(object, size);
}

bool WinNode::variantToInt(int& number, const VARIANT& value) {
    Variant converted;
    // VT_NULL is turned away before any conversion. The text "12" gives true and 12, while "abc"
    // fails to convert and gives false and 0.
    const bool isNumber = value.vt != VT_NULL && SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_INT));
    number = isNumber ? converted.intVal : 0;
    return isNumber;
}

ComPtr<IXMLDOMNamedNodeMap> WinNode::AttributeMap() const {
    return Ask(m_node, &IXMLDOMNode::get_attributes);
}

void WinNode::addEventListener(std::wstring /*type*/, const RefPointer<EventListener>& /*listener*/,
                               bool /*useCapture*/) {
    ThrowNotSupported();
}

void WinNode::removeEventListener(std::wstring /*type*/, const RefPointer<EventListener>& /*listener*/,
                                  bool /*useCapture*/) {
    ThrowNotSupported();
}

const std::wstring& WinNode::getNodeName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_nodeName), holder);
}

const std::wstring& WinNode::getNodeValue(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_nodeValue), holder);
}

void WinNode::setNodeValue(const std::wstring& value) {
    Call(m_node, &IXMLDOMNode::put_nodeValue, value);
}

int WinNode::getNodeType() {
    // Relaxed order is enough, because no other data is published through m_type. Two threads that
    // both find UnknownType both ask MSXML and store the same value.
    int type = m_type.load(std::memory_order_relaxed);
    if (type == UnknownType) {
        type = Ask(m_node, &IXMLDOMNode::get_nodeType);
        m_type.store(type, std::memory_order_relaxed);
    }
    return type;
}

RefPointer<WinNode> WinNode::getParentNode() {
    // Every call makes a new wrapper, so two holders for one parent have different addresses.
    // Comparing wrapper addresses says nothing about whether the nodes are the same.
    return wrapNode(Ask(m_node, &IXMLDOMNode::get_parentNode));
}

RefPointer<WinNodeList> WinNode::getChildNodes() {
    return wrapWinNodeList(Ask(m_node, &IXMLDOMNode::get_childNodes));
}

RefPointer<WinNode> WinNode::getFirstChild() {
    return wrapNode(Ask(m_node, &IXMLDOMNode::get_firstChild));
}

RefPointer<WinNode> WinNode::getLastChild() {
    return wrapNode(Ask(m_node, &IXMLDOMNode::get_lastChild));
}

RefPointer<WinNode> WinNode::getPreviousSibling() {
    return wrapNode(Ask(m_node, &IXMLDOMNode::get_previousSibling));
}

RefPointer<WinNode> WinNode::getNextSibling() {
    return wrapNode(Ask(m_node, &IXMLDOMNode::get_nextSibling));
}

RefPointer<WinNamedNodeMap> WinNode::getAttributes() {
    // A node without an attribute map gives an empty holder here, whereas hasAttributes and its
    // neighbours throw for such a node.
    return wrapWinNamedNodeMap(AttributeMap());
}

RefPointer<WinDocument> WinNode::getOwnerDocument() {
    return wrapWinDocument(Ask(m_node, &IXMLDOMNode::get_ownerDocument));
}

RefPointer<WinNode> WinNode::insertBefore(RefPointer<WinNode> newChild, RefPointer<WinNode> refChild) {
    // MSXML takes the reference child as a VARIANT, unlike the new child, so it is packed as a
    // dispatch pointer.
    return wrapNode(Ask(m_node, &IXMLDOMNode::insertBefore, NodeOf(newChild), Variant::Dispatch(NodeOf(refChild))));
}

RefPointer<WinNode> WinNode::replaceChild(RefPointer<WinNode> newChild, RefPointer<WinNode> oldChild) {
    return wrapNode(Ask(m_node, &IXMLDOMNode::replaceChild, NodeOf(newChild), NodeOf(oldChild)));
}

RefPointer<WinNode> WinNode::removeChild(RefPointer<WinNode> oldChild) {
    return wrapNode(Ask(m_node, &IXMLDOMNode::removeChild, NodeOf(oldChild)));
}

RefPointer<WinNode> WinNode::appendChild(RefPointer<WinNode> newChild) {
    return wrapNode(Ask(m_node, &IXMLDOMNode::appendChild, NodeOf(newChild)));
}

bool WinNode::hasChildNodes() {
    return Ask(m_node, &IXMLDOMNode::hasChildNodes) == VARIANT_TRUE;
}

RefPointer<WinNode> WinNode::cloneNode(bool deep) {
    // VARIANT_TRUE is -1, so the bool is translated explicitly and not converted, which would give
    // 1.
    return wrapNode(Ask(m_node, &IXMLDOMNode::cloneNode, deep ? VARIANT_TRUE : VARIANT_FALSE));
}

void WinNode::normalize() {
    ThrowNotSupported();
}

bool WinNode::isSupported(const std::wstring& /*feature*/, const std::wstring& /*version*/) {
    ThrowNotSupported();
}

const std::wstring& WinNode::getNamespaceURI(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_namespaceURI), holder);
}

const std::wstring& WinNode::getPrefix(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_prefix), holder);
}

void WinNode::setPrefix(const std::wstring& /*prefix*/) {
    ThrowNotSupported();
}

const std::wstring& WinNode::getLocalName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_baseName), holder);
}

RefPointer<WinNodeList> WinNode::selectNodes(const std::wstring& expression) {
    return wrapWinNodeList(Ask(m_node, &IXMLDOMNode::selectNodes, expression));
}

RefPointer<WinNode> WinNode::selectSingleNode(const std::wstring& expression) {
    return wrapNode(Ask(m_node, &IXMLDOMNode::selectSingleNode, expression));
}

const std::wstring& WinNode::getText(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_text), holder);
}

void WinNode::setText(const std::wstring& text) {
    Call(m_node, &IXMLDOMNode::put_text, text);
}

bool WinNode::hasNamedAttribute(const std::wstring& name) {
    ComPtr<IXMLDOMNode> attribute;
    // MSXML reports a missing attribute with S_FALSE, which SUCCEEDED accepts, so the pointer has
    // to be tested too.
    return SUCCEEDED(AttributeMap()->getNamedItem(Bstr(name).Get(), attribute.Receive())) && attribute;
}

bool WinNode::hasAttributes() {
    LONG length = 0;
    // A failing get_length counts as no attributes, but an empty map still throws at the arrow.
    return SUCCEEDED(AttributeMap()->get_length(&length)) && length > 0;
}

bool WinNode::getAttributeAsInt(const std::wstring& name, int& value) {
    ComPtr<IXMLDOMNode> attribute;
    Check(AttributeMap()->getNamedItem(Bstr(name).Get(), attribute.Receive()));
    Variant text;
    Check(attribute->get_nodeValue(text.Receive()));
    // False means that the attribute was read and its value is no integer; value is then 0, not
    // left as it was.
    return variantToInt(value, text);
}

const std::wstring& WinNode::getXml(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_node, &IXMLDOMNode::get_xml), holder);
}

}  // namespace DOM
