/*
 * Declares the DOM object that answers questions about features and makes documents, with the
 * MSXML object that it asks.
 */
#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"
#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

// The names suffice here because the types appear only inside RefPointer in declarations; the
// source file includes the full definitions.
class WinDocument;
class WinDocumentType;

/// Makes documents with or without an MSXML implementation, but needs one to answer hasFeature.
class WinDOMImplementation : public CommonBase {
public:
    WinDOMImplementation() = default;
    explicit WinDOMImplementation(ComPtr<IXMLDOMImplementation> implementation)
        : m_implementation(std::move(implementation)) {}

    virtual bool hasFeature(const std::wstring& feature, const std::wstring& version);
    // Throws whatever the arguments, so a doctype for createDocument cannot come from here.
    virtual RefPointer<WinDocumentType> createDocumentType(const std::wstring& qualifiedName,
                                                           const std::wstring& publicId, const std::wstring& systemId);
    virtual RefPointer<WinDocument> createDocument(const std::wstring& namespaceURI, const std::wstring& qualifiedName,
                                                   RefPointer<WinDocumentType> doctype);

private:
    ComPtr<IXMLDOMImplementation> m_implementation;
};

}  // namespace DOM
