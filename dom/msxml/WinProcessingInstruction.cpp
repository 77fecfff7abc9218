/*
 * Adds the target and data of a processing instruction to the common node operations, forwarding
 * each call to the typed interface.
 */
#include "dom/msxml/WinProcessingInstruction.h"

#include "dom/msxml/Calls.h"

namespace DOM {

// The base takes instruction by reference and derives its node from it, or uses the given node.
// Only then is instruction moved into the member.
WinProcessingInstruction::WinProcessingInstruction(ComPtr<IXMLDOMProcessingInstruction> instruction,
                                                   ComPtr<IXMLDOMNode> node)
    : WinNode(instruction, std::move(node)), m_instruction(std::move(instruction)) {}

const std::wstring& WinProcessingInstruction::getTarget(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_instruction, &IXMLDOMProcessingInstruction::get_target), holder);
}

const std::wstring& WinProcessingInstruction::getData(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_instruction, &IXMLDOMProcessingInstruction::get_data), holder);
}

void WinProcessingInstruction::setData(const std::wstring& data) {
    Call(m_instruction, &IXMLDOMProcessingInstruction::put_data, data);
}

}  // namespace DOM
