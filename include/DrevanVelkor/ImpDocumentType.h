#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class ImpNamedNodeMap;
class WinDocumentType;

/// The document type declaration.
class DREVAN_PUBLIC ImpDocumentType : public ImpNode {
public:
    ~ImpDocumentType() override;

    /// The maps hold ImpEntity and ImpNotation objects, and cannot be changed.
    virtual RefPointer<ImpNamedNodeMap> getEntities();
    virtual RefPointer<ImpNamedNodeMap> getNotations();
    virtual const std::wstring& getName(RefPointer<std::wstring>& holder);

    /// These throw NOT_SUPPORTED_ERR.
    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getInternalSubset(RefPointer<std::wstring>& holder);

    // The rest is the library's own; a host cannot link to it.
    ImpDocumentType();
    explicit ImpDocumentType(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    RefPointer<CommonBase> getBackendPartner() const;
    static WinDocumentType* castToWinDocumentType(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
