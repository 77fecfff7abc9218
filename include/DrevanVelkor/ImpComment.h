#pragma once

#include "DrevanVelkor/ImpCharacterData.h"

namespace DOM {

/// A comment. Its data cannot hold "--".
class DREVAN_PUBLIC ImpComment : public ImpCharacterData {
public:
    ~ImpComment() override;

    // The rest is the library's own; a host cannot link to it.
    ImpComment();
    explicit ImpComment(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
