#include "DrevanVelkor/ImpDocumentFragment.h"

namespace DOM {

ImpDocumentFragment::ImpDocumentFragment() = default;

ImpDocumentFragment::ImpDocumentFragment(RefPointer<CommonBase> partner)
    : ImpNode(partner), m_partner(std::move(partner)) {}

ImpDocumentFragment::~ImpDocumentFragment() = default;

void ImpDocumentFragment::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

}  // namespace DOM
