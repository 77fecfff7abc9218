#include "DrevanVelkor/ImpDocument.h"

#include "dom/Partner.h"
#include "dom/WrapImp.h"
#include "dom/msxml/WinDocument.h"

namespace DOM {

ImpDocument::ImpDocument() {
    setBackendPartner(RefPointer<CommonBase>(new WinDocument));
}

ImpDocument::ImpDocument(RefPointer<CommonBase> partner) : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpDocument::~ImpDocument() {
    GiveUp(m_partner);
}

void ImpDocument::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

bool ImpDocument::hasBackendPartner() const noexcept {
    return static_cast<bool>(m_partner);
}

WinDocument* ImpDocument::castToWinDocument(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinDocument>(partner);
}

RefPointer<ImpDocumentType> ImpDocument::getDoctype() {
    return wrapImpDocumentType(castToWinDocument(m_partner)->getDoctype());
}

RefPointer<ImpDOMImplementation> ImpDocument::getImplementation() {
    return wrapImpDOMImplementation(castToWinDocument(m_partner)->getImplementation());
}

RefPointer<ImpElement> ImpDocument::getDocumentElement() {
    return wrapImpElement(castToWinDocument(m_partner)->getDocumentElement());
}

RefPointer<ImpElement> ImpDocument::createElement(const std::wstring& tagName) {
    return wrapImpElement(castToWinDocument(m_partner)->createElement(tagName));
}

RefPointer<ImpDocumentFragment> ImpDocument::createDocumentFragment() {
    return wrapImpDocumentFragment(castToWinDocument(m_partner)->createDocumentFragment());
}

RefPointer<ImpText> ImpDocument::createTextNode(const std::wstring& data) {
    return wrapImpText(castToWinDocument(m_partner)->createTextNode(data));
}

RefPointer<ImpComment> ImpDocument::createComment(const std::wstring& data) {
    return wrapImpComment(castToWinDocument(m_partner)->createComment(data));
}

RefPointer<ImpCDATASection> ImpDocument::createCDATASection(const std::wstring& data) {
    return wrapImpCDATASection(castToWinDocument(m_partner)->createCDATASection(data));
}

RefPointer<ImpProcessingInstruction> ImpDocument::createProcessingInstruction(const std::wstring& target,
                                                                              const std::wstring& data) {
    return wrapImpProcessingInstruction(castToWinDocument(m_partner)->createProcessingInstruction(target, data));
}

RefPointer<ImpAttr> ImpDocument::createAttribute(const std::wstring& name) {
    return wrapImpAttr(castToWinDocument(m_partner)->createAttribute(name));
}

RefPointer<ImpEntityReference> ImpDocument::createEntityReference(const std::wstring& name) {
    return wrapImpEntityReference(castToWinDocument(m_partner)->createEntityReference(name));
}

RefPointer<ImpNodeList> ImpDocument::getElementsByTagName(const std::wstring& tagname) {
    return wrapImpNodeList(castToWinDocument(m_partner)->getElementsByTagName(tagname));
}

RefPointer<ImpNode> ImpDocument::importNode(RefPointer<ImpNode> importedNode, bool deep) {
    return wrapNode(castToWinDocument(m_partner)->importNode(Unwrap<WinNode>(importedNode), deep));
}

RefPointer<ImpElement> ImpDocument::createElementNS(const std::wstring& namespaceURI,
                                                    const std::wstring& qualifiedName) {
    return wrapImpElement(castToWinDocument(m_partner)->createElementNS(namespaceURI, qualifiedName));
}

RefPointer<ImpAttr> ImpDocument::createAttributeNS(const std::wstring& namespaceURI,
                                                   const std::wstring& qualifiedName) {
    return wrapImpAttr(castToWinDocument(m_partner)->createAttributeNS(namespaceURI, qualifiedName));
}

RefPointer<ImpNodeList> ImpDocument::getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                            const std::wstring& localName) {
    return wrapImpNodeList(castToWinDocument(m_partner)->getElementsByTagNameNS(namespaceURI, localName));
}

RefPointer<ImpElement> ImpDocument::getElementById(const std::wstring& elementId) {
    return wrapImpElement(castToWinDocument(m_partner)->getElementById(elementId));
}

bool ImpDocument::parse(unsigned char* bytes, unsigned length) {
    return castToWinDocument(m_partner)->parse(bytes, length);
}

bool ImpDocument::load(const std::wstring& pathOrUrl, bool async) {
    return castToWinDocument(m_partner)->load(pathOrUrl, async);
}

bool ImpDocument::save(RefPointer<std::wstring>& target, bool toString) {
    return castToWinDocument(m_partner)->save(target, toString);
}

bool ImpDocument::getReservedFlag() {
    return castToWinDocument(m_partner)->getReservedFlag();
}

void ImpDocument::getReservedText(std::wstring& text) {
    castToWinDocument(m_partner)->getReservedText(text);
}

void ImpDocument::setAuxiliaryCallback(const AuxiliaryCallback& callback, int user) {
    castToWinDocument(m_partner)->setAuxiliaryCallback(callback, user);
}

void ImpDocument::setErrorCallback(const ErrorCallback& callback, void* user) {
    castToWinDocument(m_partner)->setErrorCallback(callback, user);
}

void ImpDocument::setValidateOnParse(bool validates) {
    castToWinDocument(m_partner)->setValidateOnParse(validates);
}

void ImpDocument::setReservedOption1(int value) {
    castToWinDocument(m_partner)->setReservedOption1(value);
}

void ImpDocument::setReservedOption2(int value) {
    castToWinDocument(m_partner)->setReservedOption2(value);
}

void ImpDocument::setReservedOption3(int value) {
    castToWinDocument(m_partner)->setReservedOption3(value);
}

void ImpDocument::setReservedOption4(int value) {
    castToWinDocument(m_partner)->setReservedOption4(value);
}

void ImpDocument::setReservedOption5(int value) {
    castToWinDocument(m_partner)->setReservedOption5(value);
}

void ImpDocument::setReservedOption6(int value) {
    castToWinDocument(m_partner)->setReservedOption6(value);
}

bool ImpDocument::setExternalSchemaLocation(const std::wstring& nSpace, const std::wstring& newValue) {
    return castToWinDocument(m_partner)->setExternalSchemaLocation(nSpace, newValue);
}

bool ImpDocument::setExternalSchemaFile(const std::wstring& path) {
    return castToWinDocument(m_partner)->setExternalSchemaFile(path);
}

void ImpDocument::setReservedText3(const std::wstring& text) {
    castToWinDocument(m_partner)->setReservedText3(text);
}

void ImpDocument::setReservedOption7(int value) {
    castToWinDocument(m_partner)->setReservedOption7(value);
}

void ImpDocument::setReservedOption8(int value) {
    castToWinDocument(m_partner)->setReservedOption8(value);
}

void ImpDocument::setReservedOption9(int value) {
    castToWinDocument(m_partner)->setReservedOption9(value);
}

void ImpDocument::setReservedOption10(int value) {
    castToWinDocument(m_partner)->setReservedOption10(value);
}

void ImpDocument::setReservedOption11(int value) {
    castToWinDocument(m_partner)->setReservedOption11(value);
}

void ImpDocument::setReservedOption12(int value) {
    castToWinDocument(m_partner)->setReservedOption12(value);
}

void ImpDocument::setReservedOption13(int value) {
    castToWinDocument(m_partner)->setReservedOption13(value);
}

void ImpDocument::setReservedOption14(int value) {
    castToWinDocument(m_partner)->setReservedOption14(value);
}

void ImpDocument::clearExternalSchemas() {
    castToWinDocument(m_partner)->clearExternalSchemas();
}

bool ImpDocument::haveDefaultValue(const std::wstring& nSpace, const std::wstring& name) {
    return castToWinDocument(m_partner)->haveDefaultValue(nSpace, name);
}

const std::wstring& ImpDocument::getDefaultValue(const std::wstring& nSpace, const std::wstring& name,
                                                 RefPointer<std::wstring>& holder) {
    return castToWinDocument(m_partner)->getDefaultValue(nSpace, name, holder);
}

void ImpDocument::setReservedText1(const std::wstring& text) {
    castToWinDocument(m_partner)->setReservedText1(text);
}

void ImpDocument::setReservedText2(const std::wstring& text) {
    castToWinDocument(m_partner)->setReservedText2(text);
}

void ImpDocument::setProhibitDTD(const bool& prohibits) {
    castToWinDocument(m_partner)->setProhibitDTD(prohibits);
}

void ImpDocument::setIndentOnSave(const bool& indents) {
    castToWinDocument(m_partner)->setIndentOnSave(indents);
}

}  // namespace DOM
