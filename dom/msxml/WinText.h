/*
 * Extends character data with splitText, for which it keeps its own IXMLDOMText pointer beside the
 * base's pointers.
 */
#pragma once

#include "dom/msxml/WinCharacterData.h"

namespace DOM {

class WinText : public WinCharacterData {
public:
    WinText() = default;
    explicit WinText(ComPtr<IXMLDOMText> text, ComPtr<IXMLDOMNode> node = {});

    virtual RefPointer<WinText> splitText(int offset);

private:
    ComPtr<IXMLDOMText> m_text;
};

}  // namespace DOM
