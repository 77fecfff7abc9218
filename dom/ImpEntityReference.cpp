#include "DrevanVelkor/ImpEntityReference.h"

namespace DOM {

ImpEntityReference::ImpEntityReference() = default;

ImpEntityReference::ImpEntityReference(RefPointer<CommonBase> partner)
    : ImpNode(partner), m_partner(std::move(partner)) {}

ImpEntityReference::~ImpEntityReference() = default;

}  // namespace DOM
