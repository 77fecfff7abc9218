#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class ImpElement;
class WinAttr;

/// An attribute. It has no parent and no siblings.
class DREVAN_PUBLIC ImpAttr : public ImpNode {
public:
    ~ImpAttr() override;

    virtual const std::wstring& getName(RefPointer<std::wstring>& holder);

    /// False for an attribute that a DTD or schema filled in, and on failure.
    virtual bool getSpecified();
    virtual const std::wstring& getValue(RefPointer<std::wstring>& holder);
    virtual void setValue(const std::wstring& value);

    /// Throws NOT_SUPPORTED_ERR.
    virtual RefPointer<ImpElement> getOwnerElement();

    // The rest is the library's own; a host cannot link to it.
    ImpAttr();
    explicit ImpAttr(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    RefPointer<CommonBase> getBackendPartner() const;
    static WinAttr* castToWinAttr(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
