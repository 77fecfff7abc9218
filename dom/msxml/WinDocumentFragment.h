/*
 * Wraps an MSXML document fragment as a WinNode, keeping a typed pointer to the same object and
 * adding no methods.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinDocumentFragment : public WinNode {
public:
    WinDocumentFragment() = default;
    explicit WinDocumentFragment(ComPtr<IXMLDOMDocumentFragment> fragment, ComPtr<IXMLDOMNode> node = {})
        : WinNode(fragment, std::move(node)), m_fragment(std::move(fragment)) {}

private:
    ComPtr<IXMLDOMDocumentFragment> m_fragment;
};

}  // namespace DOM
