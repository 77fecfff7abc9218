#pragma once

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class ImpNode;
class WinNodeList;

/// Nodes in order. Ownership, failure and threads are as for ImpNode; no failure is turned into an empty result.
class DREVAN_PUBLIC ImpNodeList : public CommonBase {
public:
    ~ImpNodeList() override;

    virtual int getLength();

    /// Empty for an index out of range.
    virtual RefPointer<ImpNode> item(int index);

    // The rest is the library's own; a host cannot link to it.
    ImpNodeList();
    explicit ImpNodeList(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinNodeList* castToWinNodeList(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
