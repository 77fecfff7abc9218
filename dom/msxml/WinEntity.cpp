/*
 * Reads an entity's identifiers and notation name from the typed MSXML interface, each handed over
 * in the caller's holder.
 */
#include "dom/msxml/WinEntity.h"

#include "dom/msxml/Calls.h"

namespace DOM {

// The base copies the pointer before the member moves from it; the base is initialised first.
WinEntity::WinEntity(ComPtr<IXMLDOMEntity> entity, ComPtr<IXMLDOMNode> node)
    : WinNode(entity, std::move(node)), m_entity(std::move(entity)) {}

const std::wstring& WinEntity::getPublicId(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_entity, &IXMLDOMEntity::get_publicId), holder);
}

const std::wstring& WinEntity::getSystemId(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_entity, &IXMLDOMEntity::get_systemId), holder);
}

const std::wstring& WinEntity::getNotationName(RefPointer<std::wstring>& holder) {
    return Deliver(Ask(m_entity, &IXMLDOMEntity::get_notationName), holder);
}

}  // namespace DOM
