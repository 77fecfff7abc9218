/*
 * Forwards an attribute's calls to a WinAttr partner, which does the work. The same partner is
 * kept both here and in the ImpNode base, so the constructor and setBackendPartner must set both.
 */
#include "DrevanVelkor/ImpAttr.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinAttr.h"

namespace DOM {

ImpAttr::ImpAttr() = default;

// The base is initialized first, so Share still sees the partner before it is moved.
ImpAttr::ImpAttr(RefPointer<CommonBase> partner) : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpAttr::~ImpAttr() {
    GiveUp(m_partner);
}

void ImpAttr::setBackendPartner(RefPointer<CommonBase> partner) {
    // Copied first, since the move below gives the parameter away.
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

RefPointer<CommonBase> ImpAttr::getBackendPartner() const {
    return m_partner;
}

WinAttr* ImpAttr::castToWinAttr(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinAttr>(partner);
}

const std::wstring& ImpAttr::getName(RefPointer<std::wstring>& holder) {
    return castToWinAttr(m_partner)->getName(holder);
}

bool ImpAttr::getSpecified() {
    return castToWinAttr(m_partner)->getSpecified();
}

const std::wstring& ImpAttr::getValue(RefPointer<std::wstring>& holder) {
    return castToWinAttr(m_partner)->getValue(holder);
}

void ImpAttr::setValue(const std::wstring& value) {
    castToWinAttr(m_partner)->setValue(value);
}

RefPointer<ImpElement> ImpAttr::getOwnerElement() {
    // The partner answers with a backend element, so it is wrapped for callers.
    return wrapImpElement(castToWinAttr(m_partner)->getOwnerElement());
}

}  // namespace DOM
