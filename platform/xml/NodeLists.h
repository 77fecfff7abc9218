// Node lists. Each maker returns a new object with one reference, and is called under the lock.
#pragma once

#include <string_view>
#include <vector>

#include "platform/xml/Handle.h"

namespace Platform::Xml {

/// Null when the index is out of range.
inline xmlNode* ItemAt(const std::vector<xmlNode*>& nodes, LONG index) {
    return index >= 0 && static_cast<std::size_t>(index) < nodes.size() ? nodes[index] : nullptr;
}

/// Live: it answers with the children of the moment.
IXMLDOMNodeList* MakeChildList(Handle& parent);

/// Keeps its nodes alive, wherever they are moved.
IXMLDOMNodeList* MakeSnapshotList(Document& document, std::vector<xmlNode*> nodes);

/// A snapshot of the elements below `top` that have that name, or of all for "*".
IXMLDOMNodeList* MakeTagNameList(xmlNode* top, std::wstring_view name);

}  // namespace Platform::Xml
