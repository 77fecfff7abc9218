/*
 * Picks, by the libxml2 type of a node, the object that wraps it. Each call makes a new object and
 * hands it out as a raw pointer, without looking for one that the node may already have.
 */
#include "platform/xml/DataObjects.h"
#include "platform/xml/DoctypeObjects.h"
#include "platform/xml/DocumentObject.h"
#include "platform/xml/ElementObject.h"

namespace Platform::Xml {

Handle* MakeHandle(xmlNode* node) {
    switch (node->type) {
    case XML_ELEMENT_NODE: return new ElementObject(node);
    case XML_ATTRIBUTE_NODE: return new AttributeObject(node);
    case XML_TEXT_NODE: return new TextObject<IXMLDOMText>(node);
    case XML_CDATA_SECTION_NODE: return new TextObject<IXMLDOMCDATASection>(node);
    case XML_ENTITY_REF_NODE: return new NodeOfKind<IXMLDOMEntityReference>(node);
    case XML_ENTITY_NODE: return new EntityObject(node);
    case XML_COMMENT_NODE: return new CharacterDataObject<IXMLDOMComment>(node);
    case XML_DOCUMENT_NODE: return new DocumentObject(node);
    case XML_DOCUMENT_TYPE_NODE: return new DoctypeObject(node);
    case XML_DOCUMENT_FRAG_NODE: return new NodeOfKind<IXMLDOMDocumentFragment>(node);
    case XML_NOTATION_NODE: return new IdentifiedObject<IXMLDOMNotation>(node);
    // XML_PI_NODE has no case of its own and lands here, as does every other kind not listed
    // above.
    default: return new InstructionObject(node);
    }
}

}  // namespace Platform::Xml
