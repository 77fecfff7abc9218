// The objects of a document type and of its entities and notations. All are read-only.
#pragma once

#include "platform/xml/AttributeList.h"
#include "platform/xml/Doctype.h"
#include "platform/xml/NodeMap.h"
#include "platform/xml/NodeObject.h"

namespace Platform::Xml {

// MakeDoctype keeps entities and notations together as attributes of the doctype node, so the node
// type passed to MakeNodeMap tells which of the two a map is for.
class DoctypeObject final : public NodeOfKind<IXMLDOMDocumentType> {
public:
    using NodeOfKind::NodeOfKind;

    HRESULT get_name(BSTR* name) override { return GetName(name); }

    HRESULT get_entities(IXMLDOMNamedNodeMap** entities) override {
        return Answer([&] { *entities = MakeNodeMap(*this, XML_ENTITY_NODE); });
    }

    HRESULT get_notations(IXMLDOMNamedNodeMap** notations) override {
        return Answer([&] { *notations = MakeNodeMap(*this, XML_NOTATION_NODE); });
    }
};

/// As it stands, a notation.
template <typename Interface>
class IdentifiedObject : public NodeOfKind<Interface> {
public:
    explicit IdentifiedObject(xmlNode* node) : NodeOfKind<Interface>(node) {}

    // An identifier that was not declared has no attribute, so FindAttribute gives null. What
    // HandOutValueOf answers is returned from the lambda and so decides the HRESULT.
    HRESULT get_publicId(VARIANT* id) final {
        return this->Locked([&] { return HandOutValueOf(FindAttribute(this->GetNode(), PublicIdName), id); });
    }

    HRESULT get_systemId(VARIANT* id) final {
        return this->Locked([&] { return HandOutValueOf(FindAttribute(this->GetNode(), SystemIdName), id); });
    }
};

// Adds the notation's name to the two identifiers.
class EntityObject final : public IdentifiedObject<IXMLDOMEntity> {
public:
    using IdentifiedObject::IdentifiedObject;

    // MakeEntity stores this attribute for unparsed entities only; for others the caller gets an
    // empty name and not a failure.
    HRESULT get_notationName(BSTR* name) override {
        return Locked([&] { HandOut(AttributeValue(GetNode(), NotationName).value_or(""), name); });
    }
};

}  // namespace Platform::Xml
