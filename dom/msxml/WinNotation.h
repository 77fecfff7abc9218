/*
 * Declares the node class for notations, which keeps the typed MSXML interface beside the plain
 * node pointer of its base.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinNotation : public WinNode {
public:
    WinNotation() = default;
    explicit WinNotation(ComPtr<IXMLDOMNotation> notation, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);

private:
    ComPtr<IXMLDOMNotation> m_notation;
};

}  // namespace DOM
