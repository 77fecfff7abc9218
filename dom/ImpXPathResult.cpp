#include "DrevanVelkor/ImpXPathResult.h"

#include "DrevanVelkor/ImpNode.h"
#include "dom/msxml/Failures.h"
#include "dom/msxml/WinNode.h"
#include "dom/msxml/WinXPathResult.h"

namespace DOM {

ImpXPathResult::ImpXPathResult() = default;

ImpXPathResult::ImpXPathResult(RefPointer<CommonBase> partner) : m_partner(std::move(partner)) {}

ImpXPathResult::~ImpXPathResult() = default;

WinXPathResult* ImpXPathResult::castToWinXPathResult(const RefPointer<CommonBase>& /*partner*/) {
    ThrowInvalidAccess();
}

int ImpXPathResult::getResultType() {
    return castToWinXPathResult(m_partner)->getResultType();
}

double ImpXPathResult::getNumberValue() {
    return castToWinXPathResult(m_partner)->getNumberValue();
}

std::wstring ImpXPathResult::getStringValue() {
    return castToWinXPathResult(m_partner)->getStringValue();
}

bool ImpXPathResult::getBooleanValue() {
    return castToWinXPathResult(m_partner)->getBooleanValue();
}

RefPointer<ImpNode> ImpXPathResult::getSingleNodeValue() {
    return ImpNode::wrapNode(castToWinXPathResult(m_partner)->getSingleNodeValue());
}

bool ImpXPathResult::getInvalidIteratorState() {
    return castToWinXPathResult(m_partner)->getInvalidIteratorState();
}

int ImpXPathResult::getSnapshotLength() {
    return castToWinXPathResult(m_partner)->getSnapshotLength();
}

RefPointer<ImpNode> ImpXPathResult::iterateNext() {
    return ImpNode::wrapNode(castToWinXPathResult(m_partner)->iterateNext());
}

RefPointer<ImpNode> ImpXPathResult::snapshotItem(int index) {
    return ImpNode::wrapNode(castToWinXPathResult(m_partner)->snapshotItem(index));
}

}  // namespace DOM
