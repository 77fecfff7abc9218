/*
 * Declares the entity node, a WinNode with three read-only text queries that are answered through
 * a typed pointer to the same object.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

class WinEntity : public WinNode {
public:
    WinEntity() = default;
    explicit WinEntity(ComPtr<IXMLDOMEntity> entity, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getNotationName(RefPointer<std::wstring>& holder);

private:
    ComPtr<IXMLDOMEntity> m_entity;
};

}  // namespace DOM
