/*
 * Turns the DTD that libxml2 has parsed into nodes of the document, so that nothing here needs the
 * DTD afterwards. MakeDoctype stores entities and then notations as attributes of the doctype
 * node, and MakeEntityReference later looks entities up there by name. DeclareIds separately hands
 * the ID attributes to the document's index.
 */
#include "platform/xml/Doctype.h"

#include <algorithm>
#include <vector>

#include <libxml/entities.h>
#include <libxml/hash.h>

#include "platform/xml/Clone.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

// Declaration must be the libxml2 struct that belongs to the type, because the node is cast to it
// once the type matches. The cast works because libxml2's declarations begin with the same fields
// as xmlNode. Either subset may be null; the internal one comes first.
template <typename Declaration, typename Visit>
void ForEachDeclaration(const xmlDoc& parsed, xmlElementType type, Visit visit) {
    for (const xmlDtd* subset : {parsed.intSubset, parsed.extSubset}) {
        for (xmlNode* node = subset != nullptr ? subset->children : nullptr; node != nullptr; node = node->next) {
            if (node->type == type) {
                visit(*reinterpret_cast<const Declaration*>(node));
            }
        }
    }
}

/// By name: libxml2 does not keep their order.
std::vector<const xmlNotation*> NotationsOf(const xmlDoc& parsed) {
    std::vector<const xmlNotation*> notations;
    for (const xmlDtd* subset : {parsed.intSubset, parsed.extSubset}) {
        if (auto* const table = static_cast<xmlHashTable*>(subset != nullptr ? subset->notations : nullptr)) {
            // With the room reserved, nothing can be thrown through the scan.
            notations.reserve(notations.size() + xmlHashSize(table));
            // The lambda captures nothing, so it converts to the plain function pointer that
            // libxml2 expects; the vector travels through the list argument instead.
            const xmlHashScanner add = [](void* notation, void* list, const xmlChar*) {
                static_cast<decltype(notations)*>(list)->push_back(static_cast<const xmlNotation*>(notation));
            };
            xmlHashScan(table, add, &notations);
        }
    }
    // The order is by bytes, so "Zip" comes before "gif". Sorting makes the result independent of
    // the hash table.
    std::sort(notations.begin(), notations.end(),
              [](const auto* left, const auto* right) { return AsView(left->name) < AsView(right->name); });
    return notations;
}

// A null value adds no attribute at all, so an identifier that was not declared can be told from
// an empty one.
void AddIdentifier(xmlNode* member, std::string_view name, const xmlChar* value) {
    if (value != nullptr) {
        AddAttribute(member, MakeAttribute(DocumentOf(member), Name({}, name, {}), AsView(value)));
    }
}

// The public identifier is a parameter because the two structs name it differently: ExternalID in
// an entity, PublicID in a notation. Name and SystemID are common to both.
template <typename Declaration>
NodePtr MakeMember(Document& document, xmlElementType type, const Declaration& declaration, const xmlChar* publicId) {
    NodePtr member = MakeNode(document, type, Name({}, AsView(declaration.name), {}));
    AddIdentifier(member.get(), PublicIdName, publicId);
    AddIdentifier(member.get(), SystemIdName, declaration.SystemID);
    return member;
}

NodePtr MakeEntity(Document& document, const xmlEntity& entity) {
    NodePtr node = MakeMember(document, XML_ENTITY_NODE, entity, entity.ExternalID);
    const std::string_view content = AsView(entity.content);
    // For an unparsed entity libxml2 keeps the notation's name in content, so it must not become a
    // text child.
    if (entity.etype == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY) {
        // Content with markup or references, such as "a<b/>", is left out, and the entity then has
        // no children.
        AddIdentifier(node.get(), NotationName, entity.content);
    } else if (!content.empty() && content.find_first_of("<&") == std::string_view::npos) {
        Append(node.get(), MakeDataNode(document, XML_TEXT_NODE, content));
    }
    return node;
}

// Gives "x:key" for the prefix x, and just "key" where there is no prefix.
std::string QualifiedNameOf(const xmlAttribute& declaration) {
    const std::string prefix(AsView(declaration.prefix));
    return (prefix.empty() ? prefix : prefix + ":") + AsChars(declaration.name);
}

}  // namespace

// The parsed document must have an internal subset, since the doctype's name is read from it
// without a test. The source text becomes the node's data.
NodePtr MakeDoctype(Document& document, std::string_view sourceText, const xmlDoc& parsed) {
    NodePtr doctype =
        MakeDataNode(document, XML_DOCUMENT_TYPE_NODE, sourceText, Name({}, AsView(parsed.intSubset->name), {}));
    xmlNode* last = nullptr;
    ForEachDeclaration<xmlEntity>(parsed, XML_ENTITY_DECL, [&](const xmlEntity& entity) {
        // Parameter entities, and declarations that an earlier one overrides, are not found under their name.
        if (xmlGetDocEntity(&parsed, entity.name) == &entity) {
            last = AddAttribute(doctype.get(), MakeEntity(document, entity), last);
        }
    });
    // Notations must follow the entities, because MakeEntityReference takes the first attribute
    // with a matching name.
    for (const xmlNotation* notation : NotationsOf(parsed)) {
        last =
            AddAttribute(doctype.get(), MakeMember(document, XML_NOTATION_NODE, *notation, notation->PublicID), last);
    }
    return doctype;
}

// An attribute x:key of type ID on the element book is declared as the pair "book" and "x:key".
void DeclareIds(Document& document, const xmlDoc& parsed) {
    ForEachDeclaration<xmlAttribute>(parsed, XML_ATTRIBUTE_DECL, [&](const xmlAttribute& declaration) {
        if (declaration.atype == XML_ATTRIBUTE_ID) {
            document.idIndex.Declare(AsView(declaration.elem), QualifiedNameOf(declaration));
        }
    });
}

NodePtr MakeEntityReference(Document& document, Name name) {
    NodePtr reference = MakeNode(document, XML_ENTITY_REF_NODE, std::move(name));
    // The predefined entities, such as lt and amp, need no doctype and win over a declaration of
    // the same name.
    if (const xmlEntity* const predefined = xmlGetPredefinedEntity(reference->name)) {
        Append(reference.get(), MakeDataNode(document, XML_TEXT_NODE, AsView(predefined->content)));
    } else if (xmlNode* const doctype = FindChild(document.AsNode(), XML_DOCUMENT_TYPE_NODE)) {
        // Entities stand before notations, so one of that name is found first.
        if (xmlNode* const entity = FindAttribute(doctype, AsView(reference->name))) {
            CloneChildren(entity, reference.get());
        }
    }
    return reference;
}

}  // namespace Platform::Xml
