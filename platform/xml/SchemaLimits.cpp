/*
 * Refuses schemas that would grow too large or nest too deeply once their references are followed.
 * Apart from the schema and redefine elements, every element is measured by a recursive walk over
 * its children and the components that it names. Results are kept, so a shared definition is
 * walked once however often it is used.
 */
#include "platform/xml/SchemaLimits.h"

#include <algorithm>
#include <unordered_map>

#include "platform/xml/Failure.h"
#include "platform/xml/SchemaIndex.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

constexpr std::size_t MaxDepth = 1000;

/// One definition may come to all that the schemas hold, and this much more.
constexpr std::size_t Allowance = 1000;

struct Extent {
    std::size_t size = 1;
    std::size_t depth = 1;
};

class Expansion {
public:
    Expansion(const SchemaSet& schemas, std::size_t maxSize) : m_index(schemas), m_maxSize(maxSize) {}

    /// A circle counts as too deep.
    Extent Measure(const SchemaNode& node, std::size_t depthAbove) {
        // A known part skips the test of depthAbove. The caller adds the part's own depth to the
        // sum and tests that instead.
        if (const auto known = m_measured.find(node.element); known != m_measured.end()) {
            return known->second;
        }
        // A node in a circle is not in m_measured yet when the walk meets it again, so the walk
        // goes round until this test ends it. It also bounds the recursion of Measure itself.
        Require(depthAbove < MaxDepth);
        Extent extent;
        for (const SchemaNode& part : PartsOf(node)) {
            const Extent ofPart = Measure(part, depthAbove + 1);
            // Two references to a group of size 10 and depth 3 measure 11 and 4 each, so a
            // sequence of both comes to 23 and 5.
            extent = {extent.size + ofPart.size, std::max(extent.depth, ofPart.depth + 1)};
            Require(extent.size <= m_maxSize && extent.depth <= MaxDepth);
        }
        return m_measured[node.element] = extent;
    }

private:
    static void Require(bool isWithinLimits) {
        if (!isWithinLimits) {
            throw Failure{XML_E_LIMIT_EXCEEDED,
                          "The schema's groups or types refer to each other in a circle, too deeply or too often."};
        }
    }

    /// An element's type is not part of it: that may well hold the element again.
    std::vector<SchemaNode> PartsOf(const SchemaNode& node) const {
        std::vector<SchemaNode> parts;
        const auto addNamed = [&](std::string_view attribute, std::string_view kind) {
            const std::vector<SchemaNode> named = m_index.ResolveAll(node, attribute, kind);
            parts.insert(parts.end(), named.begin(), named.end());
        };
        if (node.Is("element")) {
            addNamed("substitutionGroup", "element");
        } else if (!node.Is("annotation")) {
            ForEachChildElement(node.element, [&](xmlNode* child) { parts.push_back({child, node.uri}); });
            // A reference has the same local name as what it refers to, as with group and
            // attributeGroup.
            addNamed("ref", NameOf(node.element).Local());
            // The `base` attribute does not tell the kind of its type, so both kinds are tried; a
            // miss adds nothing.
            addNamed("base", "complexType");
            for (const char* attribute : {"base", "itemType", "memberTypes"}) {
                addNamed(attribute, "simpleType");
            }
        }
        return parts;
    }

    SchemaIndex m_index;
    std::size_t m_maxSize;
    std::unordered_map<const xmlNode*, Extent> m_measured;
};

}  // namespace

void RequireBoundedExpansion(const SchemaSet& schemas) {
    std::vector<SchemaNode> nodes;
    for (const SchemaSet::Member& member : schemas.Members()) {
        ForEachElement(member.document->Root(), [&](xmlNode* element) { nodes.push_back({element, member.uri}); });
    }
    Expansion expansion(schemas, nodes.size() + Allowance);
    for (const SchemaNode& node : nodes) {
        // These hold separate definitions, whose sizes must not be added up against the limit for
        // one.
        if (!node.Is("schema") && !node.Is("redefine")) {
            expansion.Measure(node, 0);
        }
    }
}

}  // namespace Platform::Xml
