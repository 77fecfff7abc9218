/*
 * Wraps an MSXML entity reference as a WinNode, keeping a typed pointer to the same object and
 * adding no methods.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinEntityReference : public WinNode {
public:
    WinEntityReference() = default;
    explicit WinEntityReference(ComPtr<IXMLDOMEntityReference> reference, ComPtr<IXMLDOMNode> node = {})
        : WinNode(reference, std::move(node)), m_reference(std::move(reference)) {}

private:
    ComPtr<IXMLDOMEntityReference> m_reference;
};

}  // namespace DOM
