/*
 * Answers every operation on an XPath result with ThrowNotSupported. That call leaves by
 * exception, which is why the functions with a result type have no return statement. Queries are
 * run with WinNode::selectNodes and selectSingleNode, which do not use this class.
 */
#include "dom/msxml/WinXPathResult.h"

#include "dom/msxml/Failures.h"
#include "dom/msxml/WinNode.h"

namespace DOM {

int WinXPathResult::getResultType() {
    ThrowNotSupported();
}

double WinXPathResult::getNumberValue() {
    ThrowNotSupported();
}

std::wstring WinXPathResult::getStringValue() {
    ThrowNotSupported();
}

bool WinXPathResult::getBooleanValue() {
    ThrowNotSupported();
}

RefPointer<WinNode> WinXPathResult::getSingleNodeValue() {
    ThrowNotSupported();
}

bool WinXPathResult::getInvalidIteratorState() {
    ThrowNotSupported();
}

int WinXPathResult::getSnapshotLength() {
    ThrowNotSupported();
}

RefPointer<WinNode> WinXPathResult::iterateNext() {
    ThrowNotSupported();
}

RefPointer<WinNode> WinXPathResult::snapshotItem(int /*index*/) {
    ThrowNotSupported();
}

}  // namespace DOM
