#include "DrevanVelkor/ImpElement.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinElement.h"

namespace DOM {

ImpElement::ImpElement() = default;

ImpElement::ImpElement(RefPointer<CommonBase> partner) : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpElement::~ImpElement() {
    GiveUp(m_partner);
}

void ImpElement::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

WinElement* ImpElement::castToWinElement(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinElement>(partner);
}

const std::wstring& ImpElement::getTagName(RefPointer<std::wstring>& holder) {
    return castToWinElement(m_partner)->getTagName(holder);
}

const std::wstring& ImpElement::getAttribute(const std::wstring& name, RefPointer<std::wstring>& holder) {
    return castToWinElement(m_partner)->getAttribute(name, holder);
}

void ImpElement::setAttribute(const std::wstring& name, const std::wstring& value) {
    castToWinElement(m_partner)->setAttribute(name, value);
}

void ImpElement::removeAttribute(const std::wstring& name) {
    castToWinElement(m_partner)->removeAttribute(name);
}

const std::wstring& ImpElement::getAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName,
                                               RefPointer<std::wstring>& holder) {
    return castToWinElement(m_partner)->getAttributeNS(namespaceURI, localName, holder);
}

void ImpElement::setAttributeNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName,
                                const std::wstring& value) {
    castToWinElement(m_partner)->setAttributeNS(namespaceURI, qualifiedName, value);
}

void ImpElement::removeAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    castToWinElement(m_partner)->removeAttributeNS(namespaceURI, localName);
}

bool ImpElement::hasAttribute(const std::wstring& name) {
    return castToWinElement(m_partner)->hasAttribute(name);
}

bool ImpElement::hasAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    return castToWinElement(m_partner)->hasAttributeNS(namespaceURI, localName);
}

RefPointer<ImpAttr> ImpElement::getAttributeNode(const std::wstring& name) {
    return wrapImpAttr(castToWinElement(m_partner)->getAttributeNode(name));
}

RefPointer<ImpAttr> ImpElement::setAttributeNode(RefPointer<ImpAttr> newAttr) {
    return wrapImpAttr(castToWinElement(m_partner)->setAttributeNode(Unwrap<WinAttr>(newAttr)));
}

RefPointer<ImpAttr> ImpElement::removeAttributeNode(RefPointer<ImpAttr> oldAttr) {
    return wrapImpAttr(castToWinElement(m_partner)->removeAttributeNode(Unwrap<WinAttr>(oldAttr)));
}

RefPointer<ImpNodeList> ImpElement::getElementsByTagName(const std::wstring& name) {
    return wrapImpNodeList(castToWinElement(m_partner)->getElementsByTagName(name));
}

RefPointer<ImpAttr> ImpElement::getAttributeNodeNS(const std::wstring& namespaceURI, const std::wstring& localName) {
    return wrapImpAttr(castToWinElement(m_partner)->getAttributeNodeNS(namespaceURI, localName));
}

RefPointer<ImpAttr> ImpElement::setAttributeNodeNS(RefPointer<ImpAttr> newAttr) {
    return wrapImpAttr(castToWinElement(m_partner)->setAttributeNodeNS(Unwrap<WinAttr>(newAttr)));
}

RefPointer<ImpNodeList> ImpElement::getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                           const std::wstring& localName) {
    return wrapImpNodeList(castToWinElement(m_partner)->getElementsByTagNameNS(namespaceURI, localName));
}

}  // namespace DOM
