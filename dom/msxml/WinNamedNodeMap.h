/*
 * Holds one MSXML named node map and declares lookups, insertions and removals on it by name, by
 * namespace with local name, and by position. Nodes go in and come out as WinNode holders, so
 * callers never handle the COM map itself.
 */
#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"
#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

class WinNode;

class WinNamedNodeMap : public CommonBase {
public:
    WinNamedNodeMap() = default;
    explicit WinNamedNodeMap(ComPtr<IXMLDOMNamedNodeMap> map) : m_map(std::move(map)) {}

    virtual RefPointer<WinNode> getNamedItem(const std::wstring& name);
    virtual RefPointer<WinNode> setNamedItem(RefPointer<WinNode> node);
    virtual RefPointer<WinNode> removeNamedItem(const std::wstring& name);
    virtual RefPointer<WinNode> item(int index);
    virtual int getLength();
    virtual RefPointer<WinNode> getNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName);
    virtual RefPointer<WinNode> setNamedItemNS(RefPointer<WinNode> node);
    virtual RefPointer<WinNode> removeNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName);

private:
    // Empty after default construction; no member replaces it later except assignment of the whole
    // object.
    ComPtr<IXMLDOMNamedNodeMap> m_map;
};

}  // namespace DOM
