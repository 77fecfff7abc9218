#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class WinNotation;

/// A notation that the DTD declares.
class DREVAN_PUBLIC ImpNotation : public ImpNode {
public:
    ~ImpNotation() override;

    /// Each is empty when the declaration does not give it. A failure to read it throws NOT_FOUND_ERR.
    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);

    // The rest is the library's own; a host cannot link to it.
    ImpNotation();
    explicit ImpNotation(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinNotation* castToWinNotation(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
