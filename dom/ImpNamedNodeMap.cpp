#include "DrevanVelkor/ImpNamedNodeMap.h"

#include "DrevanVelkor/ImpNode.h"
#include "dom/Partner.h"
#include "dom/msxml/WinNamedNodeMap.h"

namespace DOM {

ImpNamedNodeMap::ImpNamedNodeMap() = default;

ImpNamedNodeMap::ImpNamedNodeMap(RefPointer<CommonBase> partner) : m_partner(std::move(partner)) {}

ImpNamedNodeMap::~ImpNamedNodeMap() = default;

WinNamedNodeMap* ImpNamedNodeMap::castToWinNamedNodeMap(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinNamedNodeMap>(partner);
}

int ImpNamedNodeMap::getLength() {
    return castToWinNamedNodeMap(m_partner)->getLength();
}

RefPointer<ImpNode> ImpNamedNodeMap::getNamedItem(const std::wstring& name) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->getNamedItem(name));
}

RefPointer<ImpNode> ImpNamedNodeMap::setNamedItem(RefPointer<ImpNode> node) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->setNamedItem(Unwrap<WinNode>(node)));
}

RefPointer<ImpNode> ImpNamedNodeMap::removeNamedItem(const std::wstring& name) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->removeNamedItem(name));
}

RefPointer<ImpNode> ImpNamedNodeMap::item(int index) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->item(index));
}

RefPointer<ImpNode> ImpNamedNodeMap::getNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->getNamedItemNS(namespaceURI, localName));
}

RefPointer<ImpNode> ImpNamedNodeMap::setNamedItemNS(RefPointer<ImpNode> node) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->setNamedItemNS(Unwrap<WinNode>(node)));
}

RefPointer<ImpNode> ImpNamedNodeMap::removeNamedItemNS(const std::wstring& namespaceURI,
                                                       const std::wstring& localName) {
    return ImpNode::wrapNode(castToWinNamedNodeMap(m_partner)->removeNamedItemNS(namespaceURI, localName));
}

}  // namespace DOM
