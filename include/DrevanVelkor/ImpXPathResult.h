#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class ImpNode;
class WinXPathResult;

/// Reserved: nothing returns such an object, and each of its operations throws INVALID_ACCESS_ERR.
class DREVAN_PUBLIC ImpXPathResult : public CommonBase {
public:
    ~ImpXPathResult() override;

    virtual int getResultType();
    virtual double getNumberValue();
    virtual std::wstring getStringValue();
    virtual bool getBooleanValue();
    virtual RefPointer<ImpNode> getSingleNodeValue();
    virtual bool getInvalidIteratorState();
    virtual int getSnapshotLength();
    virtual RefPointer<ImpNode> iterateNext();
    virtual RefPointer<ImpNode> snapshotItem(int index);

    // The rest is the library's own; a host cannot link to it.
    ImpXPathResult();
    explicit ImpXPathResult(RefPointer<CommonBase> partner);
    static WinXPathResult* castToWinXPathResult(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
