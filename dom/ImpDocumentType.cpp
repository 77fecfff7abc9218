#include "DrevanVelkor/ImpDocumentType.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinDocumentType.h"

namespace DOM {

ImpDocumentType::ImpDocumentType() = default;

ImpDocumentType::ImpDocumentType(RefPointer<CommonBase> partner)
    : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpDocumentType::~ImpDocumentType() {
    GiveUp(m_partner);
}

void ImpDocumentType::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

RefPointer<CommonBase> ImpDocumentType::getBackendPartner() const {
    return m_partner;
}

WinDocumentType* ImpDocumentType::castToWinDocumentType(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinDocumentType>(partner);
}

RefPointer<ImpNamedNodeMap> ImpDocumentType::getEntities() {
    return wrapImpNamedNodeMap(castToWinDocumentType(m_partner)->getEntities());
}

RefPointer<ImpNamedNodeMap> ImpDocumentType::getNotations() {
    return wrapImpNamedNodeMap(castToWinDocumentType(m_partner)->getNotations());
}

const std::wstring& ImpDocumentType::getName(RefPointer<std::wstring>& holder) {
    return castToWinDocumentType(m_partner)->getName(holder);
}

const std::wstring& ImpDocumentType::getPublicId(RefPointer<std::wstring>& holder) {
    return castToWinDocumentType(m_partner)->getPublicId(holder);
}

const std::wstring& ImpDocumentType::getSystemId(RefPointer<std::wstring>& holder) {
    return castToWinDocumentType(m_partner)->getSystemId(holder);
}

const std::wstring& ImpDocumentType::getInternalSubset(RefPointer<std::wstring>& holder) {
    return castToWinDocumentType(m_partner)->getInternalSubset(holder);
}

}  // namespace DOM
