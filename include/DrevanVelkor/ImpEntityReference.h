#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

/// A reference to an entity, as made by ImpDocument::createEntityReference.
class DREVAN_PUBLIC ImpEntityReference : public ImpNode {
public:
    ~ImpEntityReference() override;

    // The rest is the library's own; a host cannot link to it.
    ImpEntityReference();
    explicit ImpEntityReference(RefPointer<CommonBase> partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
