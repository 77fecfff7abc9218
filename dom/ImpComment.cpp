#include "DrevanVelkor/ImpComment.h"

#include "dom/Partner.h"

namespace DOM {

ImpComment::ImpComment() = default;

ImpComment::ImpComment(RefPointer<CommonBase> partner)
    : ImpCharacterData(Share(partner)), m_partner(std::move(partner)) {}

ImpComment::~ImpComment() {
    GiveUp(m_partner);
}

void ImpComment::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpCharacterData::setBackendPartner(std::move(partner));
}

}  // namespace DOM
