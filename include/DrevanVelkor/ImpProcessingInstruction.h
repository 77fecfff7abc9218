#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class WinProcessingInstruction;

/// A processing instruction. The XML declaration is one too, with the target "xml".
class DREVAN_PUBLIC ImpProcessingInstruction : public ImpNode {
public:
    ~ImpProcessingInstruction() override;

    virtual const std::wstring& getTarget(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getData(RefPointer<std::wstring>& holder);
    virtual void setData(const std::wstring& data);

    // The rest is the library's own; a host cannot link to it.
    ImpProcessingInstruction();
    explicit ImpProcessingInstruction(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinProcessingInstruction* castToWinProcessingInstruction(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
