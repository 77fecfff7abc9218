/*
 * Reads the length and single items straight from the MSXML list, wrapping each item by its node
 * type through WinNode::wrapNode.
 */
#include "dom/msxml/WinNodeList.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WinNode.h"

namespace DOM {

RefPointer<WinNode> WinNodeList::item(int index) {
    ComPtr<IXMLDOMNode> node;
    Check(m_list->get_item(index, node.Receive()));
    return WinNode::wrapNode(std::move(node));
}

int WinNodeList::getLength() {
    LONG length = 0;
    Check(m_list->get_length(&length));
    return length;
}

}  // namespace DOM
