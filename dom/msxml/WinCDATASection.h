/*
 * Wraps an MSXML CDATA section and hands its text interface to the WinText base.
 */
#pragma once

#include "dom/msxml/WinText.h"

namespace DOM {

class WinCDATASection : public WinText {
public:
    WinCDATASection() = default;
    // Bases are built before members, so the text interface is taken before section is moved from.
    explicit WinCDATASection(ComPtr<IXMLDOMCDATASection> section, ComPtr<IXMLDOMNode> node = {})
        : WinText(section.As<IXMLDOMText>(), std::move(node)), m_section(std::move(section)) {}

private:
    ComPtr<IXMLDOMCDATASection> m_section;
};

}  // namespace DOM
