#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class ImpDocument;
class ImpDocumentType;
class WinDOMImplementation;

/// The maker of documents, and the host's first object. Any number of threads may make documents through it at once.
class DREVAN_PUBLIC ImpDOMImplementation : public CommonBase {
public:
    ~ImpDOMImplementation() override;

    /// Knows "XML", "DOM" and "MS-DOM" in version "1.0". Only an implementation from ImpDocument::getImplementation
    /// can answer: the one from XML_CreateImplementation throws INVALID_ACCESS_ERR.
    virtual bool hasFeature(const std::wstring& feature, const std::wstring& version);

    /// Throws NOT_SUPPORTED_ERR.
    virtual RefPointer<ImpDocumentType> createDocumentType(const std::wstring& qualifiedName,
                                                           const std::wstring& publicId, const std::wstring& systemId);

    /// A new document without any content, whatever the arguments say. Throws NOT_SUPPORTED_ERR when no XML parser is
    /// registered.
    virtual RefPointer<ImpDocument> createDocument(const std::wstring& namespaceURI, const std::wstring& qualifiedName,
                                                   RefPointer<ImpDocumentType> doctype);

    // The rest is the library's own; a host cannot link to it.
    ImpDOMImplementation();
    explicit ImpDOMImplementation(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinDOMImplementation* castToWinDOMImplementation(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
