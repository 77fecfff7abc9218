#include "DrevanVelkor/ImpComment.h"

namespace DOM {

ImpComment::ImpComment() = default;

ImpComment::ImpComment(RefPointer<CommonBase> partner) : ImpCharacterData(partner), m_partner(std::move(partner)) {}

ImpComment::~ImpComment() = default;

void ImpComment::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpCharacterData::setBackendPartner(std::move(partner));
}

}  // namespace DOM
