#pragma once

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"
#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

class WinNode;

/// Without an MSXML list its operations throw _com_error, where the other classes throw an IDOMException.
class WinNodeList : public CommonBase {
public:
    WinNodeList() = default;
    explicit WinNodeList(ComPtr<IXMLDOMNodeList> list) : m_list(std::move(list)) {}

    virtual RefPointer<WinNode> item(int index);
    virtual int getLength();

private:
    ComPtr<IXMLDOMNodeList> m_list;
};

}  // namespace DOM
