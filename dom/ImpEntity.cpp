#include "DrevanVelkor/ImpEntity.h"

#include "dom/Partner.h"
#include "dom/msxml/WinEntity.h"

namespace DOM {

ImpEntity::ImpEntity() = default;

ImpEntity::ImpEntity(RefPointer<CommonBase> partner) : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpEntity::~ImpEntity() {
    GiveUp(m_partner);
}

WinEntity* ImpEntity::castToWinEntity(const RefPointer<CommonBase>& partner) {
    return CastPartner<WinEntity>(partner);
}

const std::wstring& ImpEntity::getPublicId(RefPointer<std::wstring>& holder) {
    return castToWinEntity(m_partner)->getPublicId(holder);
}

const std::wstring& ImpEntity::getSystemId(RefPointer<std::wstring>& holder) {
    return castToWinEntity(m_partner)->getSystemId(holder);
}

const std::wstring& ImpEntity::getNotationName(RefPointer<std::wstring>& holder) {
    return castToWinEntity(m_partner)->getNotationName(holder);
}

}  // namespace DOM
