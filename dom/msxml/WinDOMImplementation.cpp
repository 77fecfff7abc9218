/*
 * Puts feature questions to the MSXML implementation object, but builds documents without
 * consulting it and refuses to make document types.
 */
#include "dom/msxml/WinDOMImplementation.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WinDocument.h"
#include "dom/msxml/WinDocumentType.h"
#include "dom/msxml/WinNode.h"

namespace DOM {

bool WinDOMImplementation::hasFeature(const std::wstring& feature, const std::wstring& version) {
    IXMLDOMImplementation& implementation = Required(m_implementation);
    VARIANT_BOOL hasIt = VARIANT_FALSE;
    // The temporary strings live until the call has returned. A failed call answers false, and
    // hasIt is then not looked at.
    return SUCCEEDED(implementation.hasFeature(Bstr(feature).Get(), Bstr(version).Get(), &hasIt)) &&
           hasIt == VARIANT_TRUE;
}

RefPointer<WinDocumentType> WinDOMImplementation::createDocumentType(const std::wstring& /*qualifiedName*/,
                                                                     const std::wstring& /*publicId*/,
                                                                     const std::wstring& /*systemId*/) {
    ThrowNotSupported();
}

RefPointer<WinDocument> WinDOMImplementation::createDocument(const std::wstring& /*namespaceURI*/,
                                                             const std::wstring& /*qualifiedName*/,
                                                             RefPointer<WinDocumentType> /*doctype*/) {
    // The names and the doctype are ignored: the document has no root element, so the caller must
    // add one. The constructor throws when no MSXML of at least version 4.0 is registered.
    return RefPointer<WinDocument>(new WinDocument);
}

}  // namespace DOM
