/*
 * Declares an XPath result with accessors for numbers, strings, booleans, single nodes, iteration
 * and snapshots. The index and the result types are fixed here, but no accessor delivers a value,
 * so callers must expect an exception from each.
 */
#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class WinNode;

/// Reserved: nothing makes one, and each operation throws NOT_SUPPORTED_ERR.
class WinXPathResult : public CommonBase {
public:
    WinXPathResult() = default;

    virtual int getResultType();
    virtual double getNumberValue();
    virtual std::wstring getStringValue();
    virtual bool getBooleanValue();
    virtual RefPointer<WinNode> getSingleNodeValue();
    virtual bool getInvalidIteratorState();
    virtual int getSnapshotLength();
    virtual RefPointer<WinNode> iterateNext();
    virtual RefPointer<WinNode> snapshotItem(int index);

private:
    int m_reserved = 0;
};

}  // namespace DOM
