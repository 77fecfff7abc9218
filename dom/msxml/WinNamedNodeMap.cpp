/*
 * Gives access to an MSXML node map by name, by index or by namespace and local name, and wraps
 * each node that comes back. Changes go directly to the MSXML map, as no copy of its items is kept
 * here.
 */
#include "dom/msxml/WinNamedNodeMap.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WinNode.h"

namespace DOM {

RefPointer<WinNode> WinNamedNodeMap::getNamedItem(const std::wstring& name) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::getNamedItem, name));
}

RefPointer<WinNode> WinNamedNodeMap::setNamedItem(RefPointer<WinNode> node) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::setNamedItem, Required(node).getMsxmlNode().Get()));
}

RefPointer<WinNode> WinNamedNodeMap::removeNamedItem(const std::wstring& name) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::removeNamedItem, name));
}

// MSXML counts from zero, so the last item is at getLength() - 1.
RefPointer<WinNode> WinNamedNodeMap::item(int index) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::get_item, index));
}

int WinNamedNodeMap::getLength() {
    return Ask(m_map, &IXMLDOMNamedNodeMap::get_length);
}

// MSXML wants the local name first and the namespace second, the reverse of this signature:
// ("urn:a", "id") is passed on as ("id", "urn:a"). removeNamedItemNS swaps them likewise.
RefPointer<WinNode> WinNamedNodeMap::getNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::getQualifiedItem, localName, namespaceURI));
}

// IXMLDOMNamedNodeMap has qualified calls for getting and removing, but none for setting.
RefPointer<WinNode> WinNamedNodeMap::setNamedItemNS(RefPointer<WinNode> /*node*/) {
    ThrowNotSupported();
}

RefPointer<WinNode> WinNamedNodeMap::removeNamedItemNS(const std::wstring& namespaceURI,
                                                       const std::wstring& localName) {
    return WinNode::wrapNode(Ask(m_map, &IXMLDOMNamedNodeMap::removeQualifiedItem, localName, namespaceURI));
}

}  // namespace DOM
