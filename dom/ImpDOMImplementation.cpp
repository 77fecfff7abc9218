#include "DrevanVelkor/ImpDOMImplementation.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinDOMImplementation.h"

namespace DOM {

ImpDOMImplementation::ImpDOMImplementation() {
    setBackendPartner(RefPointer<CommonBase>(new WinDOMImplementation));
}

ImpDOMImplementation::ImpDOMImplementation(RefPointer<CommonBase> partner) : m_partner(std::move(partner)) {}

ImpDOMImplementation::~ImpDOMImplementation() = default;

void ImpDOMImplementation::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = std::move(partner);
}

WinDOMImplementation* ImpDOMImplementation::castToWinDOMImplementation(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinDOMImplementation>(partner);
}

bool ImpDOMImplementation::hasFeature(const std::wstring& feature, const std::wstring& version) {
    return castToWinDOMImplementation(m_partner)->hasFeature(feature, version);
}

RefPointer<ImpDocumentType> ImpDOMImplementation::createDocumentType(const std::wstring& qualifiedName,
                                                                     const std::wstring& publicId,
                                                                     const std::wstring& systemId) {
    return wrapImpDocumentType(
        castToWinDOMImplementation(m_partner)->createDocumentType(qualifiedName, publicId, systemId));
}

RefPointer<ImpDocument> ImpDOMImplementation::createDocument(const std::wstring& namespaceURI,
                                                             const std::wstring& qualifiedName,
                                                             RefPointer<ImpDocumentType> doctype) {
    RefPointer<ImpDocument> document = wrapImpDocument(castToWinDOMImplementation(m_partner)->createDocument(
        namespaceURI, qualifiedName, Unwrap<WinDocumentType>(doctype)));
    document->setWord(getWord());
    return document;
}

}  // namespace DOM
