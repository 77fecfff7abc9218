/*
 * Answers the DOM's attribute calls from the one MSXML attribute it holds, except getOwnerElement,
 * which throws.
 */
#include "dom/msxml/WinAttr.h"

#include "dom/msxml/Calls.h"

namespace DOM {

// The base is built before m_attribute, so it is given a copy of the pointer; moving it there
// would leave nothing for m_attribute.
WinAttr::WinAttr(ComPtr<IXMLDOMAttribute> attribute, ComPtr<IXMLDOMNode> node)
    : WinNode(attribute, std::move(node)), m_attribute(std::move(attribute)) {}

const std::wstring& WinAttr::getName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_attribute, &IXMLDOMAttribute::get_name), holder);
}

// A failed call answers false, just as an attribute that MSXML reports as unspecified does.
bool WinAttr::getSpecified() {
    VARIANT_BOOL isSpecified = VARIANT_FALSE;
    return SUCCEEDED(Required(m_attribute).get_specified(&isSpecified)) && isSpecified == VARIANT_TRUE;
}

const std::wstring& WinAttr::getValue(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_attribute, &IXMLDOMAttribute::get_value), holder);
}

void WinAttr::setValue(const std::wstring& value) {
    Call(m_attribute, &IXMLDOMAttribute::put_value, value);
}

RefPointer<WinElement> WinAttr::getOwnerElement() {
    ThrowNotSupported();
}

RefPointer<WinNode> WinAttr::asNode() {
    return wrapNode(m_attribute.As<IXMLDOMNode>());
}

}  // namespace DOM
