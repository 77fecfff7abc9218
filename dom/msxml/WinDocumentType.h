/*
 * Declares the doctype node, which adds to WinNode a name, two maps and three text queries that
 * throw as unsupported.
 */
#pragma once

#include "dom/msxml/WinNode.h"

namespace DOM {

// Enough for the RefPointer return types here; code that uses the maps needs the full class.
class WinNamedNodeMap;

class WinDocumentType : public WinNode {
public:
    WinDocumentType() = default;
    explicit WinDocumentType(ComPtr<IXMLDOMDocumentType> doctype, ComPtr<IXMLDOMNode> node = {});

    virtual const std::wstring& getName(RefPointer<std::wstring>& holder);
    virtual RefPointer<WinNamedNodeMap> getEntities();
    virtual RefPointer<WinNamedNodeMap> getNotations();
    virtual const std::wstring& getPublicId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getSystemId(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getInternalSubset(RefPointer<std::wstring>& holder);

private:
    ComPtr<IXMLDOMDocumentType> m_doctype;
};

}  // namespace DOM
