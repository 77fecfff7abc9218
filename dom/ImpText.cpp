#include "DrevanVelkor/ImpText.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinText.h"

namespace DOM {

ImpText::ImpText() = default;

ImpText::ImpText(RefPointer<CommonBase> partner) : ImpCharacterData(Share(partner)), m_partner(std::move(partner)) {}

ImpText::~ImpText() {
    GiveUp(m_partner);
}

void ImpText::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpCharacterData::setBackendPartner(std::move(partner));
}

WinText* ImpText::castToWinText(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinText>(partner);
}

RefPointer<ImpText> ImpText::splitText(int offset) {
    return wrapImpText(castToWinText(m_partner)->splitText(offset));
}

}  // namespace DOM
