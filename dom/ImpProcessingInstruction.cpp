#include "DrevanVelkor/ImpProcessingInstruction.h"

#include "dom/Partner.h"
#include "dom/msxml/WinProcessingInstruction.h"

namespace DOM {

ImpProcessingInstruction::ImpProcessingInstruction() = default;

ImpProcessingInstruction::ImpProcessingInstruction(RefPointer<CommonBase> partner)
    : ImpNode(Share(partner)), m_partner(std::move(partner)) {}

ImpProcessingInstruction::~ImpProcessingInstruction() {
    GiveUp(m_partner);
}

void ImpProcessingInstruction::setBackendPartner(RefPointer<CommonBase> partner) {
    m_partner = partner;
    ImpNode::setBackendPartner(std::move(partner));
}

WinProcessingInstruction* ImpProcessingInstruction::castToWinProcessingInstruction(
    const RefPointer<CommonBase>& partner) {
    return CastPartner<WinProcessingInstruction>(partner);
}

const std::wstring& ImpProcessingInstruction::getTarget(RefPointer<std::wstring>& holder) {
    return castToWinProcessingInstruction(m_partner)->getTarget(holder);
}

const std::wstring& ImpProcessingInstruction::getData(RefPointer<std::wstring>& holder) {
    return castToWinProcessingInstruction(m_partner)->getData(holder);
}

void ImpProcessingInstruction::setData(const std::wstring& data) {
    castToWinProcessingInstruction(m_partner)->setData(data);
}

}  // namespace DOM
