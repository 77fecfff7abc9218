#include "DrevanVelkor/ImpDocumentFragment.h"

#include "dom/Partner.h"

namespace DOM {

ImpDocumentFragment::ImpDocumentFragment() = default;

ImpDocumentFragment::ImpDocumentFragment(RefPointer<CommonBase> partner)
    : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpDocumentFragment::~ImpDocumentFragment() {
    GiveUp(m_partner);
}

void ImpDocumentFragment::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

}  // namespace DOM
