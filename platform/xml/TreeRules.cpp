/*
 * Decides, before an edit touches the tree, whether the result would still be well formed.
 * RequireInsertable checks in turn that both parents can be edited, that the kinds of parent and
 * child fit, that no cycle arises and, for a document, that its children keep their order. The
 * order is replayed on the links as they stand, so callers must ask before they unlink or link.
 */
#include "platform/xml/TreeRules.h"

#include "platform/xml/AttributeList.h"
#include "platform/xml/Failure.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

bool MayContain(xmlElementType parent, xmlElementType child) {
    const bool holdsContent = parent == XML_ELEMENT_NODE || parent == XML_DOCUMENT_FRAG_NODE;
    // An attribute takes texts and entity references but no section; a kind not listed, such as an
    // attribute or a fragment, is a child nowhere.
    switch (child) {
    case XML_TEXT_NODE:
    case XML_ENTITY_REF_NODE: return holdsContent || parent == XML_ATTRIBUTE_NODE;
    case XML_CDATA_SECTION_NODE: return holdsContent;
    case XML_ELEMENT_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return holdsContent || parent == XML_DOCUMENT_NODE;
    case XML_DOCUMENT_TYPE_NODE:
    case XmlDeclarationType: return parent == XML_DOCUMENT_NODE;
    default: return false;
    }
}

template <typename Visit>
void ForEachIncoming(const xmlNode* child, Visit visit) {
    if (child->type != XML_DOCUMENT_FRAG_NODE) {
        visit(child);
        return;
    }
    for (const xmlNode* member = child->children; member != nullptr; member = member->next) {
        visit(member);
    }
}

// Climbs from `node` towards the root. For an `ancestor` without children the loop does not run,
// yet the comparison still catches a leaf that is put into itself.
bool Contains(const xmlNode* ancestor, const xmlNode* node) {
    // A leaf is the usual newcomer, and needs no climb.
    while (ancestor->children != nullptr && node != nullptr && node != ancestor) {
        node = node->parent;
    }
    return node == ancestor;
}

/// Follows a document's children from first to last.
class DocumentOrder {
public:
    void Pass(const xmlNode* child) {
        Require(child->type != XmlDeclarationType || m_isAtStart, "the XML declaration must come first");
        Require(child->type != XML_ELEMENT_NODE || !m_hasRoot, "a document has one root element");
        Require(child->type != XML_DOCUMENT_TYPE_NODE || !(m_hasRoot || m_hasDoctype),
                "a document has one document type, before its root element");
        // Whatever passes first ends the start, so a comment followed by the XML declaration
        // fails.
        m_isAtStart = false;
        m_hasRoot = m_hasRoot || child->type == XML_ELEMENT_NODE;
        m_hasDoctype = m_hasDoctype || child->type == XML_DOCUMENT_TYPE_NODE;
    }

private:
    bool m_isAtStart = true;
    bool m_hasRoot = false;
    bool m_hasDoctype = false;
};

void RequireDocumentOrder(const xmlNode* document, const xmlNode* child, const xmlNode* before,
                          const xmlNode* replaced) {
    // Away from the front, a comment or an instruction cannot upset the order. In front of the
    // first child it could push the XML declaration from its place.
    if ((child->type == XML_COMMENT_NODE || child->type == XML_PI_NODE) && before != document->children) {
        return;
    }
    DocumentOrder order;
    for (const xmlNode* present = document->children;; present = present->next) {
        // Tested before the end of the list, so that a null `before` appends.
        if (present == before) {
            ForEachIncoming(child, [&](const xmlNode* incoming) { order.Pass(incoming); });
        }
        if (present == nullptr) {
            return;
        }
        // A child that moves within the document counts at its new place alone, and a replaced
        // root makes room for another.
        if (present != child && present != replaced) {
            order.Pass(present);
        }
    }
}

}  // namespace

void RequireEditableChildren(const xmlNode* parent) {
    Require(parent->type != XML_ENTITY_REF_NODE && parent->type != XML_ENTITY_NODE &&
                parent->type != XML_DOCUMENT_TYPE_NODE && !IsNamespaceDeclaration(parent),
            "the node is read-only");
}

void RequireInsertable(xmlNode* parent, xmlNode* child, const xmlNode* before, const xmlNode* replaced) {
    RequireEditableChildren(parent);
    // The move also takes the child from its old parent.
    if (child->parent != nullptr) {
        RequireEditableChildren(child->parent);
    }
    ForEachIncoming(child, [&](const xmlNode* incoming) {
        Require(MayContain(parent->type, incoming->type), "that kind of node cannot be a child here");
    });
    Require(!Contains(child, parent), "a node cannot be put inside itself");
    if (parent->type == XML_DOCUMENT_NODE) {
        RequireDocumentOrder(parent, child, before, replaced);
    }
}

void RequireWritableData(xmlElementType type, std::string_view data) {
    if (type == XML_COMMENT_NODE) {
        // A final hyphen would run into the end mark: "a-" would end in "--->".
        Require(data.find("--") == std::string_view::npos && !data.ends_with('-'), "a comment cannot hold \"--\"");
    } else if (type == XML_PI_NODE) {
        Require(data.find("?>") == std::string_view::npos, "a processing instruction cannot hold \"?>\"");
    } else if (type == XmlDeclarationType) {
        Require(IsWellFormedDeclaration(data), "that is not the content of an XML declaration");
    } else if (type == XML_CDATA_SECTION_NODE) {
        // A reader takes a carriage return for a line end, and no reference can stand in a section to keep it.
        Require(data.find('\r') == std::string_view::npos, "a CDATA section cannot hold a carriage return");
    }
}

}  // namespace Platform::Xml
