/*
 * Finds the components that references in a schema set name. The constructor files the named
 * top-level components, and those inside an xs:redefine, under kind, namespace and name, and lists
 * the elements in document order as well. ResolveAll splits an attribute into names; Find turns
 * each prefix into a namespace and picks among the versions of a redefined component. Nodes and
 * views point into the set's trees and strings, so the set must stay alive and unchanged.
 */
#include "platform/xml/SchemaIndex.h"

#include <algorithm>

#include "platform/xml/Namespaces.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

/// The component of an xs:redefine that the element lies in, if any.
const xmlNode* EnclosingRedefinition(xmlNode* element) {
    // Outside of a redefine this climbs past the root, up to a null parent.
    while (element->parent != nullptr && !IsXsd(element->parent, "redefine")) {
        element = element->parent;
    }
    return element->parent != nullptr ? element : nullptr;
}

}  // namespace

SchemaNode SchemaNode::Child(std::initializer_list<std::string_view> localNames) const {
    for (xmlNode* child = element != nullptr ? element->children : nullptr; child != nullptr; child = child->next) {
        // The order of the children decides, not that of the names.
        if (std::any_of(localNames.begin(), localNames.end(),
                        [&](std::string_view name) { return IsXsd(child, name); })) {
            return {child, uri};
        }
    }
    return {};
}

SchemaIndex::SchemaIndex(const SchemaSet& set) {
    // A redefining document is always a member before the one that it redefines.
    for (const SchemaSet::Member& member : set.Members()) {
        ForEachChildElement(member.document->Root(), [&](xmlNode* child) {
            if (IsXsd(child, "redefine")) {
                ForEachChildElement(child, [&](xmlNode* redefinition) { Add(redefinition, member.uri); });
            } else {
                Add(child, member.uri);
            }
        });
    }
}

std::vector<SchemaNode> SchemaIndex::GlobalElements(std::string_view uri) const {
    std::vector<SchemaNode> elements;
    std::copy_if(m_elements.begin(), m_elements.end(), std::back_inserter(elements),
                 [&](const SchemaNode& element) { return element.uri == uri; });
    return elements;
}

bool SchemaIndex::DeclaresElement(const Name& name) const {
    return m_components.contains({"element", name.Uri(), std::string(name.Local())});
}

SchemaNode SchemaIndex::Resolve(const SchemaNode& from, std::string_view attribute, std::string_view kind) const {
    const std::vector<SchemaNode> named = ResolveAll(from, attribute, kind);
    return named.empty() ? SchemaNode() : named.front();
}

std::vector<SchemaNode> SchemaIndex::ResolveAll(const SchemaNode& from, std::string_view attribute,
                                                std::string_view kind) const {
    // An empty `from` gives no names, so the loop below does not run and its null element is not
    // used.
    const std::string names = from ? AttributeValue(from.element, attribute).value_or("") : "";
    std::vector<SchemaNode> named;
    for (std::string_view rest = names; !IsBlank(rest);) {
        // A redefinition that builds on its own name means what it redefines.
        const xmlNode* const own = attribute == "type" ? nullptr : EnclosingRedefinition(from.element);
        if (const SchemaNode component = Find(from, TakeWord(rest), kind, own)) {
            named.push_back(component);
        }
    }
    return named;
}

SchemaNode SchemaIndex::Find(const SchemaNode& from, std::string_view name, std::string_view kind,
                             const xmlNode* own) const {
    // "x:T" splits into "x" and "T". Without a colon the prefix is empty, and npos + 1 wraps to 0,
    // which keeps the whole name.
    const std::size_t colon = name.find(':');
    const xmlNode* const declaration =
        FindDeclaration(from.element, name.substr(0, colon == std::string::npos ? 0 : colon));
    std::string_view uri = declaration != nullptr ? AsView(declaration->nsDef->href) : std::string_view();
    // A document without a target namespace takes on the one it serves, and so do its unqualified
    // references. In a document that has its own, such a reference means no namespace.
    if (uri.empty() && !AttributeValue(DocumentOf(from.element).Root(), "targetNamespace")) {
        uri = from.uri;
    }
    const auto found = m_components.find({kind, uri, std::string(name.substr(colon + 1))});
    if (found == m_components.end()) {
        return {};
    }
    const std::vector<SchemaNode>& versions = found->second;
    const auto self =
        std::find_if(versions.begin(), versions.end(), [&](const SchemaNode& v) { return v.element == own; });
    // With versions A, B and C, an `own` of B gives C, one of C gives nothing, and one that is
    // null or not in the list gives A.
    return self == versions.end() ? versions.front() : self + 1 != versions.end() ? self[1] : SchemaNode();
}

void SchemaIndex::Add(xmlNode* component, std::string_view uri) {
    if (const auto name = AttributeValue(component, "name")) {
        m_components[{NameOf(component).Local(), uri, std::string(Trimmed(*name))}].push_back({component, uri});
    }
    if (IsXsd(component, "element")) {
        m_elements.push_back({component, uri});
    }
}

}  // namespace Platform::Xml
