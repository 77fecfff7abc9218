// Namespace declarations. A node's namespace is part of its Name and never depends on them: they matter to the output,
// to XPath's namespace axis, and to prefixes in attribute values.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Name.h"

namespace Platform::Xml {

/// The declaration of the prefix on the element or its nearest ancestor; an empty prefix is the default namespace.
xmlNode* FindDeclaration(xmlNode* element, std::string_view prefix);

/// Fails on a declaration that XML forbids, or that would put the element into another namespace than its own.
void RequireDeclarable(xmlNode* element, std::string_view prefix, std::string_view uri);

/// The bindings in force at one place of the output, and those that an element must add there to mean what it does.
class NamespaceScope {
public:
    struct Binding {
        std::string_view prefix;
        std::string_view uri;
    };

    /// Enters an element, with its own declarations and the one that its name needs.
    void Enter(xmlNode* element);
    void Leave();

    /// Adds the declarations that the element just entered inherits in its tree, needed or not.
    void Inherit(xmlNode* element);

    /// The prefix to write for an attribute that has a namespace: its own, or a new one if that means something else
    /// on this element.
    std::string_view PrefixFor(xmlNode* attribute);

    /// Visits the bindings added for the current element since the last visit.
    template <typename Visit>
    void ForEachNewBinding(Visit visit) {
        for (; m_visited < m_bindings.size(); ++m_visited) {
            visit(m_bindings[m_visited]);
        }
    }

private:
    const Binding* Find(std::string_view prefix) const;
    bool Binds(const Name& name) const;
    bool IsBoundHere(std::string_view prefix) const;
    std::string_view InventPrefix();

    std::vector<Binding> m_bindings;
    std::vector<std::size_t> m_levelStarts;
    std::size_t m_visited = 0;
    std::deque<std::string> m_inventedPrefixes;
};

}  // namespace Platform::Xml
