/*
 * Wraps an MSXML attribute as a node with a name and a value, keeping a typed pointer beside what
 * WinNode holds.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinElement;

class WinAttr : public WinNode {
public:
    WinAttr() = default;
    explicit WinAttr(ComPtr<IXMLDOMAttribute> attribute, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getName(RefPointer<std::wstring>& holder);
    virtual bool getSpecified();
    virtual const std::wstring& getValue(RefPointer<std::wstring>& holder);
    virtual void setValue(const std::wstring& value);
    virtual RefPointer<WinElement> getOwnerElement();
    virtual RefPointer<WinNode> asNode();

    // This refers to the member itself, so copy the pointer if it must outlive the wrapper.
    const ComPtr<IXMLDOMAttribute>& getMsxmlAttribute() const noexcept { return m_attribute; }

private:
    ComPtr<IXMLDOMAttribute> m_attribute;
};

}  // namespace DOM
