#include "DrevanVelkor/ImpNotation.h"

#include "dom/Partner.h"
#include "dom/msxml/WinNotation.h"

namespace DOM {

ImpNotation::ImpNotation() = default;

ImpNotation::ImpNotation(RefPointer<CommonBase> partner) : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpNotation::~ImpNotation() {
    GiveUp(m_partner);
}

void ImpNotation::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

WinNotation* ImpNotation::castToWinNotation(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinNotation>(partner);
}

const std::wstring& ImpNotation::getPublicId(RefPointer<std::wstring>& holder) {
    return castToWinNotation(m_partner)->getPublicId(holder);
}

const std::wstring& ImpNotation::getSystemId(RefPointer<std::wstring>& holder) {
    return castToWinNotation(m_partner)->getSystemId(holder);
}

}  // namespace DOM
