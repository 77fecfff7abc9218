// XPath from any node, with results that are nodes of the object layer.
#pragma once

#include <string_view>

#include "platform/xml/Msxml.h"
#include "platform/xml/Node.h"

namespace Platform::Xml {

/// From a detached node, "/" stands above the top of its own subtree; a fragment is that root itself.
void SelectNodes(xmlNode* from, std::wstring_view expression, IXMLDOMNodeList** nodes);
HRESULT SelectFirstNode(xmlNode* from, std::wstring_view expression, IXMLDOMNode** node);

}  // namespace Platform::Xml
