#include "DrevanVelkor/ImpNodeList.h"

#include "DrevanVelkor/ImpNode.h"
#include "dom/Partner.h"
#include "dom/msxml/WinNodeList.h"

namespace DOM {

ImpNodeList::ImpNodeList() = default;

ImpNodeList::ImpNodeList(RefPointer<CommonBase> partner) : m_partner(std::move(partner)) {}

ImpNodeList::~ImpNodeList() = default;

void ImpNodeList::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = std::move(partner);
}

WinNodeList* ImpNodeList::castToWinNodeList(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinNodeList>(partner);
}

int ImpNodeList::getLength() {
    return castToWinNodeList(m_partner)->getLength();
}

RefPointer<ImpNode> ImpNodeList::item(int index) {
    return ImpNode::wrapNode(castToWinNodeList(m_partner)->item(index));
}

}  // namespace DOM
