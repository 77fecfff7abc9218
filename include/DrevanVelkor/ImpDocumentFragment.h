#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

/// A run of nodes outside the tree. Inserting it moves its children and leaves it empty.
class DREVAN_PUBLIC ImpDocumentFragment : public ImpNode {
public:
    ~ImpDocumentFragment() override;

    // The rest is the library's own; a host cannot link to it.
    ImpDocumentFragment();
    explicit ImpDocumentFragment(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
