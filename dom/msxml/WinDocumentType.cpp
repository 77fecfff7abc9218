/*
 * Answers queries about a doctype by asking the typed MSXML interface and handing the result on:
 * text through the caller's holder, collections as wrapped maps. IXMLDOMDocumentType has no
 * property for the public identifier, the system identifier or the internal subset, so those three
 * getters throw.
 */
#include "dom/msxml/WinDocumentType.h"

#include "dom/msxml/Calls.h"
#include "dom/msxml/WrapWin.h"

namespace DOM {

// The base is initialised first and takes a copy, so the member can then move from the parameter.
WinDocumentType::WinDocumentType(ComPtr<IXMLDOMDocumentType> doctype, ComPtr<IXMLDOMNode> node)
    : WinNode(doctype, std::move(node)), m_doctype(std::move(doctype)) {}

const std::wstring& WinDocumentType::getName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_doctype, &IXMLDOMDocumentType::get_name), holder);
}

RefPointer<WinNamedNodeMap> WinDocumentType::getEntities() {
    return wrapWinNamedNodeMap(Ask(m_doctype, &IXMLDOMDocumentType::get_entities));
}

RefPointer<WinNamedNodeMap> WinDocumentType::getNotations() {
    return wrapWinNamedNodeMap(Ask(m_doctype, &IXMLDOMDocumentType::get_notations));
}

const std::wstring& WinDocumentType::getPublicId(RefPointer<std::wstring>& /*holder*/) {
    ThrowNotSupported();
}

const std::wstring& WinDocumentType::getSystemId(RefPointer<std::wstring>& /*holder*/) {
    ThrowNotSupported();
}

const std::wstring& WinDocumentType::getInternalSubset(RefPointer<std::wstring>& /*holder*/) {
    ThrowNotSupported();
}

}  // namespace DOM
