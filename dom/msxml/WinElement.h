/*
 * Declares the element node, which adds tag name, attribute and descendant queries to WinNode. It
 * keeps its own typed pointer beside the base's node pointer, and both must refer to the same
 * element, since some methods use one and some the other.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinAttr;
class WinNodeList;

class WinElement : public WinNode {
public:
    WinElement() = default;
    // The node argument may be left out by callers that have only the typed pointer.
    explicit WinElement(ComPtr<IXMLDOMElement> element, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getTagName(RefPointer<std::wstring>& holder);
    // The text is handed over in the holder, so keep the holder for as long as the returned
    // reference is in use.
    virtual const std::wstring& getAttribute(const std::wstring& name, RefPointer<std::wstring>& holder);
    virtual void setAttribute(const std::wstring& name, const std::wstring& value);
    virtual void removeAttribute(const std::wstring& name);
    virtual RefPointer<WinAttr> getAttributeNode(const std::wstring& name);
    virtual RefPointer<WinAttr> setAttributeNode(RefPointer<WinAttr> newAttr);
    virtual RefPointer<WinAttr> removeAttributeNode(RefPointer<WinAttr> oldAttr);
    virtual RefPointer<WinNodeList> getElementsByTagName(const std::wstring& name);
    // Of the methods ending in NS, only hasAttributeNS gives an answer; the others throw as
    // unsupported.
    virtual const std::wstring& getAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName,
                                               RefPointer<std::wstring>& holder);
    virtual void setAttributeNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName,
                                const std::wstring& value);
    virtual void removeAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName);
    virtual RefPointer<WinAttr> getAttributeNodeNS(const std::wstring& namespaceURI, const std::wstring& localName);
    virtual RefPointer<WinAttr> setAttributeNodeNS(RefPointer<WinAttr> newAttr);
    virtual RefPointer<WinNodeList> getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                           const std::wstring& localName);
    virtual bool hasAttribute(const std::wstring& name);
    virtual bool hasAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName);

private:
    // Null after default construction; the methods here that need the element check or call
    // through this pointer.
    ComPtr<IXMLDOMElement> m_element;
};

}  // namespace DOM
