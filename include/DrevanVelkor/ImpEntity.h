#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class WinEntity;

/// An entity that the DTD declares.
class DREVAN_PUBLIC ImpEntity : public ImpNode {
public:
    ~ImpEntity() override;

    /// Each is empty when the declaration does not give it.
    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getNotationName(RefPointer<std::wstring>& holder);

    // The rest is the library's own; a host cannot link to it.
    ImpEntity();
    explicit ImpEntity(RefPointer<CommonBase> partner);
    static WinEntity* castToWinEntity(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
