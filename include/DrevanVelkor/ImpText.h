#pragma once

#include "DrevanVelkor/ImpCharacterData.h"

namespace DOM {

class WinText;

/// A run of text. Neighbouring texts are never merged.
class DREVAN_PUBLIC ImpText : public ImpCharacterData {
public:
    ~ImpText() override;

    /// Keeps the data before `offset`, and returns a new node with the rest, which becomes the next sibling.
    virtual RefPointer<ImpText> splitText(int offset);

    // The rest is the library's own; a host cannot link to it.
    ImpText();
    explicit ImpText(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinText* castToWinText(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
