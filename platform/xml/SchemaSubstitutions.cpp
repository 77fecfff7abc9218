/*
 * Throws at the first global element declaration in a schema set whose type does not derive from
 * the union type of a head it may stand for. The element's type is worked out once, then held
 * against each head up the chain of substitutionGroup references. The chains of heads and of base
 * types are followed through one index of the set, and each remembers the nodes it has passed, so
 * that it ends. Types are compared as nodes, not by name.
 */
#include "platform/xml/SchemaSubstitutions.h"

#include <set>

#include "platform/xml/Failure.h"
#include "platform/xml/SchemaIndex.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

/// Whether the attribute, or else the schema's default for it, lists one of the words.
bool Lists(const SchemaNode& node, std::string_view attribute, std::string_view schemaDefault,
           std::initializer_list<std::string_view> words) {
    const std::string value =
        AttributeValue(node.element, attribute)
            .value_or(AttributeValue(DocumentOf(node.element).Root(), schemaDefault).value_or(""));
    // TakeWord shortens rest, a view into value: block="restriction substitution" matches in the
    // second round.
    for (std::string_view rest = value; !IsBlank(rest);) {
        const std::string_view word = TakeWord(rest);
        if (std::find(words.begin(), words.end(), word) != words.end()) {
            return true;
        }
    }
    return false;
}

bool IsAbstract(const SchemaNode& element) {
    const std::string value = AttributeValue(element.element, "abstract").value_or("");
    return Trimmed(value) == "true" || Trimmed(value) == "1";
}

std::string NameOfDeclaration(const SchemaNode& element) {
    return std::string(Trimmed(AttributeValue(element.element, "name").value_or("")));
}

class Substitutions {
public:
    explicit Substitutions(const SchemaSet& schemas) : m_index(schemas) {}

    void Check(const SchemaNode& element) const {
        if (IsAbstract(element)) {
            return;  // the compiler checks only what may take the head's place
        }
        // Empty for a built-in type, and an empty type derives from nothing: an element of type
        // xs:string fails against a head whose type is a union, unless that head blocks
        // substitution.
        const SchemaNode type = TypeOf(element);
        for (const SchemaNode& head : HeadsOf(element)) {
            const SchemaNode headType = TypeOf(head);
            // A head that blocks substitution is passed over, but the heads beyond it are still
            // checked.
            if (!Lists(head, "block", "blockDefault", {"substitution", "#all"}) && IsUnion(headType) &&
                !DerivesFrom(type, headType)) {
                throw Failure{XML_E_NOT_VALID, "The element \"" + NameOfDeclaration(element) +
                                                   "\" cannot stand for \"" + NameOfDeclaration(head) +
                                                   "\": its type is not derived from the union that is the type of \"" +
                                                   NameOfDeclaration(head) + "\"."};
            }
        }
    }

private:
    /// The heads that the element may stand for, nearest first. Circles are refused before this is asked.
    std::vector<SchemaNode> HeadsOf(SchemaNode element) const {
        std::vector<SchemaNode> heads;
        // Since the element itself is in the set, a circle a, b, a ends with only b collected.
        // Without a circle, c in the group of b in the group of a gives b, then a.
        std::set<const xmlNode*> seen{element.element};
        while ((element = m_index.Resolve(element, "substitutionGroup", "element")) &&
               seen.insert(element.element).second) {
            heads.push_back(element);
        }
        return heads;
    }

    /// Empty for a built-in type, which is never derived from a type of a schema.
    SchemaNode TypeOf(const SchemaNode& element) const {
        if (AttributeValue(element.element, "type")) {
            const SchemaNode simple = m_index.Resolve(element, "type", "simpleType");
            return simple ? simple : m_index.Resolve(element, "type", "complexType");
        }
        if (const SchemaNode own = element.Child({"simpleType", "complexType"})) {
            return own;
        }
        // Without a type of its own, an element takes that of its head.
        const std::vector<SchemaNode> heads = HeadsOf(element);
        // These are the conditions on which TypeOf returns early, so the recursive call goes one
        // level deep. If b and c state no type and their head a has type U, both get the very node
        // that a has.
        const auto typed = std::find_if(heads.begin(), heads.end(), [&](const SchemaNode& head) {
            return AttributeValue(head.element, "type") || head.Child({"simpleType", "complexType"});
        });
        return typed != heads.end() ? TypeOf(*typed) : SchemaNode();
    }

    static bool IsUnion(const SchemaNode& type) { return type.Is("simpleType") && type.Child({"union"}); }

    SchemaNode BaseOf(const SchemaNode& type) const {
        // A list, a union, or a complexType without simpleContent or complexContent has no
        // derivation to follow, which ends the chain.
        const SchemaNode derivation =
            type.Is("simpleType") ? type.Child({"restriction"})
                                  : type.Child({"simpleContent", "complexContent"}).Child({"restriction", "extension"});
        if (!derivation) {
            return {};
        }
        // A restriction may hold its base inside it, as an unnamed simpleType, instead of naming
        // one.
        if (!AttributeValue(derivation.element, "base")) {
            return derivation.Child({"simpleType"});
        }
        const SchemaNode simple = m_index.Resolve(derivation, "base", "simpleType");
        return simple ? simple : m_index.Resolve(derivation, "base", "complexType");
    }

    // A type counts as derived from itself, since the first round compares before any step to a
    // base.
    bool DerivesFrom(SchemaNode type, const SchemaNode& base) const {
        std::set<const xmlNode*> seen;
        for (; type && seen.insert(type.element).second; type = BaseOf(type)) {
            if (type.element == base.element) {
                return true;
            }
        }
        return false;
    }

    SchemaIndex m_index;
};

}  // namespace

void RequireSubstitutableTypes(const SchemaSet& schemas) {
    const Substitutions substitutions(schemas);
    for (const SchemaSet::Member& member : schemas.Members()) {
        ForEachChildElement(member.document->Root(), [&](xmlNode* child) {
            if (IsXsd(child, "element") && AttributeValue(child, "substitutionGroup")) {
                substitutions.Check({child, member.uri});
            }
        });
    }
}

}  // namespace Platform::Xml
