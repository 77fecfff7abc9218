#include "dom/msxml/WinText.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WrapWin.h"

namespace DOM {

// Every text interface is also the interface of character data, which therefore needs no query.
WinText::WinText(ComPtr<IXMLDOMText> text, ComPtr<IXMLDOMNode> node)
    : WinCharacterData(ComPtr<IXMLDOMCharacterData>(text.Get()), std::move(node)), m_text(std::move(text)) {}

RefPointer<WinText> WinText::splitText(int offset) {
    return wrapWinText(Ask(m_text, &IXMLDOMText::splitText, offset));
}

}  // namespace DOM
