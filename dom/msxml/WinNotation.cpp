/*
 * Adds the public and system identifiers of a notation to the common node operations, reading both
 * through AskIdentifier so that they share one error rule.
 */
#include "dom/msxml/WinNotation.h"

#include "dom/msxml/Calls.h"

namespace DOM {

namespace {

/// Unlike every other failed call, this one is reported as "not found".
Variant AskIdentifier(const ComPtr<IXMLDOMNotation>& notation, HRESULT (IXMLDOMNotation::*method)(VARIANT*)) {
    Variant identifier;
    CheckAndExplain((Required(notation).*method)(identifier.Receive()), IDOMException::NOT_FOUND_ERR);
    return identifier;
}

}  // namespace

// The base is initialised first and only reads notation, so the move into m_notation must stay
// after it; an emptied pointer would leave the base without a node.
WinNotation::WinNotation(ComPtr<IXMLDOMNotation> notation, ComPtr<IXMLDOMNode> node)
    : WinNode(notation, std::move(node)), m_notation(std::move(notation)) {}

const std::wstring& WinNotation::getPublicId(RefPointer<std::wstring>& holder) {
    return Deliver(AskIdentifier(m_notation, &IXMLDOMNotation::get_publicId), holder);
}

const std::wstring& WinNotation::getSystemId(RefPointer<std::wstring>& holder) {
    return Deliver(AskIdentifier(m_notation, &IXMLDOMNotation::get_systemId), holder);
}

}  // namespace DOM
