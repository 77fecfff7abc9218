/*
 * Answers what an element may contain by reading the schema's own markup: its complex type, the
 * kind of content and the particles. References by name are followed through the SchemaIndex, and
 * an extended type is seen together with its bases, so both the content type and the particles
 * rest on LineageOf.
 */
#include "platform/xml/SchemaContent.h"

#include <algorithm>

#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

// An absent node counts as not mixed, so ContentTypeOf can pass a `complexContent` that may not be
// there.
bool SaysMixed(const SchemaNode& node) {
    const std::string value(Trimmed(node ? AttributeValue(node.element, "mixed").value_or("") : ""));
    return value == "true" || value == "1";
}

/// The type and all that it extends, the farthest base first. The compiler has ruled out a circle.
std::vector<SchemaNode> LineageOf(const SchemaIndex& index, SchemaNode type) {
    std::vector<SchemaNode> lineage;
    // Only an extension is followed. A restriction states its whole content anew, so adding its
    // base's particles would list them twice.
    for (; type; type = index.Resolve(type.Child({"complexContent"}).Child({"extension"}), "base", "complexType")) {
        lineage.push_back(type);
    }
    std::reverse(lineage.begin(), lineage.end());
    return lineage;
}

SchemaNode OwnGroupOf(const SchemaNode& type) {
    const SchemaNode derivation = type.Child({"complexContent"}).Child({"extension", "restriction"});
    return (derivation ? derivation : type).Child({"sequence", "choice", "all", "group"});
}

void AddParticles(const SchemaIndex& index, SchemaNode group, std::vector<SchemaNode>& particles) {
    if (group.Is("group")) {
        group = index.Resolve(group, "ref", "group").Child({"sequence", "choice", "all"});
    }
    if (group) {
        // `group` is by now the definition, not the reference, so the particles carry the
        // definition's `uri`. Nested groups are added as single particles and not opened.
        ForEachChildElement(group.element, [&](xmlNode* child) {
            if (!IsXsd(child, "annotation")) {
                particles.push_back({child, group.uri});
            }
        });
    }
}

}  // namespace

SchemaNode ComplexTypeOf(const SchemaIndex& index, SchemaNode element) {
    for (; element; element = index.Resolve(element, "substitutionGroup", "element")) {
        // An element's own type wins over that of its substitution head. An inline simple type
        // also ends the search, with an empty node as the result.
        if (element.Child({"complexType", "simpleType"})) {
            return element.Child({"complexType"});
        }
        if (AttributeValue(element.element, "type")) {
            return index.Resolve(element, "type", "complexType");
        }
    }
    return {};
}

SCHEMACONTENTTYPE ContentTypeOf(const SchemaIndex& index, const SchemaNode& complexType) {
    for (const SchemaNode& type : LineageOf(index, complexType)) {
        if (type.Child({"simpleContent"})) {
            return SCHEMACONTENTTYPE_TEXTONLY;
        }
        // Tested before the particles are counted, so a mixed type without any child elements is
        // MIXED and not EMPTY.
        if (SaysMixed(type) || SaysMixed(type.Child({"complexContent"}))) {
            return SCHEMACONTENTTYPE_MIXED;
        }
    }
    return ParticlesOf(index, complexType).empty() ? SCHEMACONTENTTYPE_EMPTY : SCHEMACONTENTTYPE_ELEMENTONLY;
}

std::vector<SchemaNode> ParticlesOf(const SchemaIndex& index, const SchemaNode& node) {
    std::vector<SchemaNode> particles;
    if (!node.Is("complexType")) {
        AddParticles(index, node, particles);
        return particles;
    }
    // Bases come first, as in an instance: a base with `a, b` extended by `c` gives `a, b, c`.
    for (const SchemaNode& type : LineageOf(index, node)) {
        AddParticles(index, OwnGroupOf(type), particles);
    }
    return particles;
}

}  // namespace Platform::Xml
