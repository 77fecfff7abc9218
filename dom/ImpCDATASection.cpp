/*
 * Forwards splitText to a WinCDATASection partner; the partner kept here and the one in ImpText
 * must stay the same, so setBackendPartner replaces both.
 */
#include "DrevanVelkor/ImpCDATASection.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinCDATASection.h"

namespace DOM {

ImpCDATASection::ImpCDATASection() = default;

ImpCDATASection::ImpCDATASection(RefPointer<CommonBase> partner)
    : ImpText(Share(partner)), m_partner(std::move(partner)) {}

ImpCDATASection::~ImpCDATASection() {
    GiveUp(m_partner);
}

void ImpCDATASection::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpText::setBackendPartner(std::move(partner));
}

WinCDATASection* ImpCDATASection::castToWinCDATASection(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinCDATASection>(partner);
}

RefPointer<ImpText> ImpCDATASection::splitText(int offset) {
    // The split-off node comes from the backend, so it is wrapped as an ImpText.
    return wrapImpText(castToWinCDATASection(m_partner)->splitText(offset));
}

}  // namespace DOM
