/*
 * Carries out element operations by passing them to the typed MSXML interface and wrapping what
 * comes back as text, attribute or node list. Lookups and changes by plain name go straight to
 * that interface. The namespace variants throw, except hasAttributeNS, which searches the
 * attribute map that the base class supplies.
 */
#include "dom/msxml/WinElement.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WrapWin.h"

namespace DOM {

namespace {

// Unwraps an attribute for a COM call. The raw pointer holds no reference of its own; the caller's
// by-value parameter keeps the wrapper alive until the call has returned.
IXMLDOMAttribute* AttributeOf(const RefPointer<WinAttr>& argument) {
    return Required(argument).getMsxmlAttribute().Get();
}

}  // namespace

WinElement::WinElement(ComPtr<IXMLDOMElement> element, ComPtr<IXMLDOMNode> node)
    : WinNode(element, std::move(node)), m_element(std::move(element)) {}

const std::wstring& WinElement::getTagName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_element, &IXMLDOMElement::get_tagName), holder);
}

const std::wstring& WinElement::getAttribute(const std::wstring& name, RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_element, &IXMLDOMElement::getAttribute, name), holder);
}

void WinElement::setAttribute(const std::wstring& name, const std::wstring& value) {
    Call(m_element, &IXMLDOMElement::setAttribute, name, value);
}

void WinElement::removeAttribute(const std::wstring& name) {
    Call(m_element, &IXMLDOMElement::removeAttribute, name);
}

RefPointer<WinAttr> WinElement::getAttributeNode(const std::wstring& name) {
    return wrapWinAttr(Ask(m_element, &IXMLDOMElement::getAttributeNode, name));
}

// MSXML gives back the attribute that the new one replaced, or null when the element had none of
// that name.
RefPointer<WinAttr> WinElement::setAttributeNode(RefPointer<WinAttr> newAttr) {
    return wrapNode(Ask(m_element, &IXMLDOMElement::setAttributeNode, AttributeOf(newAttr)).As<IXMLDOMNode>());
}

RefPointer<WinAttr> WinElement::removeAttributeNode(RefPointer<WinAttr> oldAttr) {
    return wrapWinAttr(Ask(m_element, &IXMLDOMElement::removeAttributeNode, AttributeOf(oldAttr)));
}

RefPointer<WinNodeList> WinElement::getElementsByTagName(const std::wstring& name) {
    return wrapWinNodeList(Ask(m_element, &IXMLDOMElement::getElementsByTagName, name));
}

// IXMLDOMElement has no namespace-aware methods, so this one and the five that follow throw
// without looking at their arguments.
const std::wstring& WinElement::getAttributeNS(const std::wstring& /*namespaceURI*/, const std::wstring& /*localName*/,
                                               RefPointer<std::wstring>& /*holder*/) {
    ThrowNotSupported();
}

void WinElement::setAttributeNS(const std::wstring& /*namespaceURI*/, const std::wstring& /*qualifiedName*/,
                                const std::wstring& /*value*/) {
    ThrowNotSupported();
}

void WinElement::removeAttributeNS(const std::wstring& /*namespaceURI*/, const std::wstring& /*localName*/) {
    ThrowNotSupported();
}

RefPointer<WinAttr> WinElement::getAttributeNodeNS(const std::wstring& /*namespaceURI*/,
                                                   const std::wstring& /*localName*/) {
    ThrowNotSupported();
}

RefPointer<WinAttr> WinElement::setAttributeNodeNS(RefPointer<WinAttr> /*newAttr*/) {
    ThrowNotSupported();
}

RefPointer<WinNodeList> WinElement::getElementsByTagNameNS(const std::wstring& /*namespaceURI*/,
                                                           const std::wstring& /*localName*/) {
    ThrowNotSupported();
}

bool WinElement::hasAttribute(const std::wstring& name) {
    // Called for its check alone: the lookup below runs in the base class, which cannot see
    // m_element.
    Required(m_element);
    return hasNamedAttribute(name);
}

bool WinElement::hasAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    Required(m_element);
    // Any item found counts, even an attribute whose value is empty, because only the pointer is
    // tested and not the text.
    return static_cast<bool>(Required(getAttributes()).getNamedItemNS(namespaceURI, localName));
}

}  // namespace DOM
