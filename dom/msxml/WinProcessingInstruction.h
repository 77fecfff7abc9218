/*
 * Declares the node class for processing instructions: the target can only be read, while the data
 * can also be replaced. It holds the typed interface beside the base's node pointer.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinProcessingInstruction : public WinNode {
public:
    WinProcessingInstruction() = default;
    explicit WinProcessingInstruction(ComPtr<IXMLDOMProcessingInstruction> instruction, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getTarget(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getData(RefPointer<std::wstring>& holder);
    virtual void setData(const std::wstring& data);

private:
    ComPtr<IXMLDOMProcessingInstruction> m_instruction;
};

}  // namespace DOM
