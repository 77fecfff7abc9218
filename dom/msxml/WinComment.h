/*
 * Wraps an MSXML comment, whose text is read and edited through the WinCharacterData base.
 */
#pragma once

#include "dom/msxml/WinCharacterData.h"

namespace DOM {

class WinComment : public virtual WinCharacterData {
public:
    WinComment() = default;
    // WinCharacterData is a virtual base, so a class derived from this one must initialise it
    // itself; the initialiser here is then skipped.
    explicit WinComment(ComPtr<IXMLDOMComment> comment, ComPtr<IXMLDOMNode> node = {})
        : WinCharacterData(comment.As<IXMLDOMCharacterData>(), std::move(node)), m_comment(std::move(comment)) {}

private:
    ComPtr<IXMLDOMComment> m_comment;
};

}  // namespace DOM
