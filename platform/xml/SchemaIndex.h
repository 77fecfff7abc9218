#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/xml/SchemaSet.h"

namespace Platform::Xml {

/// An element of a schema document, with the namespace that its document serves.
struct SchemaNode {
    xmlNode* element = nullptr;
    std::string_view uri;

    explicit operator bool() const { return element != nullptr; }
    bool Is(std::string_view localName) const { return element != nullptr && IsXsd(element, localName); }

    /// The first child that has one of these names; empty when there is none.
    SchemaNode Child(std::initializer_list<std::string_view> localNames) const;
};

/// The named components of a set, which outlives the index.
class SchemaIndex {
public:
    explicit SchemaIndex(const SchemaSet& set);

    /// In the order of their documents.
    std::vector<SchemaNode> GlobalElements(std::string_view uri) const;

    bool DeclaresElement(const Name& name) const;

    /// The component of that kind ("element", "group" and so on) that the attribute of `from` names. Empty when
    /// there is no such attribute, or it names something else.
    SchemaNode Resolve(const SchemaNode& from, std::string_view attribute, std::string_view kind) const;

    /// The same for an attribute that may hold a list of names.
    std::vector<SchemaNode> ResolveAll(const SchemaNode& from, std::string_view attribute, std::string_view kind) const;

private:
    using Key = std::tuple<std::string_view, std::string_view, std::string>;  // kind, namespace, name

    /// Of the versions of a redefined component: the one behind `own`, or else the first.
    SchemaNode Find(const SchemaNode& from, std::string_view name, std::string_view kind, const xmlNode* own) const;
    void Add(xmlNode* component, std::string_view uri);

    /// Redefinitions stand before what they redefine.
    std::map<Key, std::vector<SchemaNode>> m_components;
    std::vector<SchemaNode> m_elements;
};

}  // namespace Platform::Xml
