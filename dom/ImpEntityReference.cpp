#include "DrevanVelkor/ImpEntityReference.h"

#include "dom/Partner.h"

namespace DOM {

ImpEntityReference::ImpEntityReference() = default;

ImpEntityReference::ImpEntityReference(RefPointer<CommonBase> partner)
    : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpEntityReference::~ImpEntityReference() {
    GiveUp(m_partner);
}

}  // namespace DOM
