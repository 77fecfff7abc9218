/*
 * Puts new façade objects in front of backend objects. Each function ends in the Wrap template,
 * which allocates the façade and hands it the share that the caller gave. wrapNode picks the
 * façade class at run time from the node type, while the wrapImp functions take it from their
 * parameter's static type. No façade is remembered here, so wrapping one backend object twice
 * gives two façades that share it.
 */
#include "dom/WrapImp.h"

#include "DrevanVelkor/ImpEntity.h"
#include "DrevanVelkor/ImpNotation.h"
#include "dom/Partner.h"

namespace DOM {

namespace {

template <typename Facade>
RefPointer<Facade> Wrap(RefPointer<CommonBase> backend) {
    // The holder is tested before it is moved from, and an empty one allocates nothing.
    return RefPointer<Facade>(backend ? new Facade(std::move(backend)) : nullptr);
}

}  // namespace

RefPointer<ImpNode> ImpNode::wrapNode(RefPointer<CommonBase> node) {
    // This must precede CastPartner, which throws INVALID_ACCESS_ERR for a missing object, whereas
    // a missing node is an ordinary answer here.
    if (!node) {
        return nullptr;
    }
    // The cast only borrows the object, and the type is read before a case moves the holder away.
    // An object that is no WinNode throws INVALID_ACCESS_ERR.
    switch (CastPartner<WinNode>(node)->getNodeType()) {
    case ELEMENT_NODE: return Wrap<ImpElement>(std::move(node));
    case ATTRIBUTE_NODE: return Wrap<ImpAttr>(std::move(node));
    case TEXT_NODE: return Wrap<ImpText>(std::move(node));
    case CDATA_SECTION_NODE: return Wrap<ImpCDATASection>(std::move(node));
    case ENTITY_REFERENCE_NODE: return Wrap<ImpEntityReference>(std::move(node));
    // Entities and notations have no wrapImp function below, so this switch is what wraps them.
    case ENTITY_NODE: return Wrap<ImpEntity>(std::move(node));
    case PROCESSING_INSTRUCTION_NODE: return Wrap<ImpProcessingInstruction>(std::move(node));
    case COMMENT_NODE: return Wrap<ImpComment>(std::move(node));
    case DOCUMENT_NODE: return Wrap<ImpDocument>(std::move(node));
    case DOCUMENT_TYPE_NODE: return Wrap<ImpDocumentType>(std::move(node));
    case DOCUMENT_FRAGMENT_NODE: return Wrap<ImpDocumentFragment>(std::move(node));
    case NOTATION_NODE: return Wrap<ImpNotation>(std::move(node));
    // A node type without a case still gets a façade, with no more than the general ImpNode
    // behaviour.
    default: return Wrap<ImpNode>(std::move(node));
    }
}

RefPointer<ImpElement> wrapImpElement(RefPointer<WinElement> backend) {
    return Wrap<ImpElement>(std::move(backend));
}

RefPointer<ImpText> wrapImpText(RefPointer<WinText> backend) {
    return Wrap<ImpText>(std::move(backend));
}

RefPointer<ImpCDATASection> wrapImpCDATASection(RefPointer<WinCDATASection> backend) {
    return Wrap<ImpCDATASection>(std::move(backend));
}

RefPointer<ImpComment> wrapImpComment(RefPointer<WinComment> backend) {
    return Wrap<ImpComment>(std::move(backend));
}

RefPointer<ImpProcessingInstruction> wrapImpProcessingInstruction(RefPointer<WinProcessingInstruction> backend) {
    return Wrap<ImpProcessingInstruction>(std::move(backend));
}

RefPointer<ImpAttr> wrapImpAttr(RefPointer<WinAttr> backend) {
    return Wrap<ImpAttr>(std::move(backend));
}

RefPointer<ImpEntityReference> wrapImpEntityReference(RefPointer<WinEntityReference> backend) {
    return Wrap<ImpEntityReference>(std::move(backend));
}

RefPointer<ImpDocumentFragment> wrapImpDocumentFragment(RefPointer<WinDocumentFragment> backend) {
    return Wrap<ImpDocumentFragment>(std::move(backend));
}

RefPointer<ImpDocumentType> wrapImpDocumentType(RefPointer<WinDocumentType> backend) {
    return Wrap<ImpDocumentType>(std::move(backend));
}

RefPointer<ImpDocument> wrapImpDocument(RefPointer<WinDocument> backend) {
    return Wrap<ImpDocument>(std::move(backend));
}

// Implementations, node lists and named node maps have no case in wrapNode, so they are wrapped by
// these three functions.
RefPointer<ImpDOMImplementation> wrapImpDOMImplementation(RefPointer<WinDOMImplementation> backend) {
    return Wrap<ImpDOMImplementation>(std::move(backend));
}

RefPointer<ImpNodeList> wrapImpNodeList(RefPointer<WinNodeList> backend) {
    return Wrap<ImpNodeList>(std::move(backend));
}

RefPointer<ImpNamedNodeMap> wrapImpNamedNodeMap(RefPointer<WinNamedNodeMap> backend) {
    return Wrap<ImpNamedNodeMap>(std::move(backend));
}

}  // namespace DOM
