#pragma once

#include "DrevanVelkor/ImpText.h"

namespace DOM {

class WinCDATASection;

/// Text that is written without escaping, so that it cannot hold a carriage return: only a reference could keep one.
class DREVAN_PUBLIC ImpCDATASection : public ImpText {
public:
    ~ImpCDATASection() override;

    /// The new node is a CDATA section too, but the object that stands for it is a plain ImpText.
    RefPointer<ImpText> splitText(int offset) override;

    // The rest is the library's own; a host cannot link to it.
    ImpCDATASection();
    explicit ImpCDATASection(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinCDATASection* castToWinCDATASection(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
