#pragma once

#include "platform/xml/IdIndex.h"
#include "platform/xml/Location.h"
#include "platform/xml/Node.h"
#include "platform/xml/RecentNames.h"
#include "platform/xml/Selector.h"
#include "platform/xml/Strings.h"
#include "platform/xml/TreeLock.h"

namespace Platform::Xml {

/// The document node, with what all of its nodes share.
struct Document : xmlDoc {
    Document() : xmlDoc{} {
        type = XML_DOCUMENT_NODE;
        doc = this;
    }

    xmlNode* AsNode() { return reinterpret_cast<xmlNode*>(static_cast<xmlDoc*>(this)); }
    xmlNode* Root() { return FindChild(AsNode(), XML_ELEMENT_NODE); }

    HiddenSpace spaceAtEnd;
    bool preservesSpace = false;
    bool mayBeDeep = false;       ///< deeper than reading allows, because nodes have been inserted
    bool lostItsDoctype = false;  ///< so that nothing supplies the defaults of what it holds
    Location location;            ///< where it was loaded from, if anywhere
    IdIndex idIndex{*this};
    Selector selector;
    RecentNames elementNames{&Name::ForElement};
    RecentNames attributeNames{&Name::ForAttribute};
    const std::shared_ptr<TreeLock> lock = std::make_shared<TreeLock>();
};

inline Document& DocumentOf(const xmlNode* node) {
    return *static_cast<Document*>(node->doc);
}

inline NodePtr MakeDocument() {
    return NodePtr((new Document)->AsNode());
}

}  // namespace Platform::Xml
