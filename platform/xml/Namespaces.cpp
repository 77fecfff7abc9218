#include "platform/xml/Namespaces.h"

#include <algorithm>

#include "platform/xml/AttributeList.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

/// The first declaration that `accept` takes, from the element's own up to the root's.
template <typename Accept>
const xmlNs* SearchDeclarations(const xmlNode* element, Accept accept) {
    for (; element != nullptr && element->type == XML_ELEMENT_NODE; element = element->parent) {
        for (const xmlNs* record = element->nsDef; record != nullptr; record = record->next) {
            if (accept(*record)) {
                return record;
            }
        }
    }
    return nullptr;
}

/// Whether a name written earlier in the same start tag relies on the attribute's prefix.
bool IsPrefixInUse(xmlNode* attribute) {
    const std::string_view prefix = NameOf(attribute).Prefix();
    for (xmlNode* earlier = attribute->prev; earlier != nullptr; earlier = earlier->prev) {
        if (NameOf(earlier).Prefix() == prefix) {
            return true;
        }
    }
    return NameOf(attribute->parent).Prefix() == prefix;
}

}  // namespace

xmlNode* FindDeclaration(xmlNode* element, std::string_view prefix) {
    const xmlNs* const found =
        SearchDeclarations(element, [&](const xmlNs& record) { return AsView(record.prefix) == prefix; });
    return found != nullptr ? static_cast<xmlNode*>(found->_private) : nullptr;
}

void RequireDeclarable(xmlNode* element, std::string_view prefix, std::string_view uri) {
    // The prefix xml is bound without a declaration, and a reader drops one that is written.
    Require(prefix != "xml" && prefix != "xmlns" && uri != XmlNamespace && uri != XmlnsNamespace,
            "the prefixes xml and xmlns and their namespaces are reserved");
    Require(prefix.empty() || !uri.empty(), "a prefix cannot be bound to nothing");
    // A prefix that has no namespace was given as it is to be written, and declaring it is what makes it readable.
    const Name& name = NameOf(element);
    Require(name.Prefix() != prefix || name.Uri() == uri || (name.Uri().empty() && !prefix.empty()),
            "the declaration contradicts the element's own namespace");
}

void NamespaceScope::Enter(xmlNode* element) {
    m_visited = m_bindings.size();
    m_levelStarts.push_back(m_visited);
    for (const xmlNs* record = element->nsDef; record != nullptr; record = record->next) {
        m_bindings.push_back({AsView(record->prefix), AsView(record->href)});
    }
    // A name without a namespace is written as it was given when it has a prefix, or a default declared beside it.
    const Name& name = NameOf(element);
    if ((name.Prefix().empty() || !name.Uri().empty()) && !Binds(name) && !IsBoundHere(name.Prefix())) {
        m_bindings.push_back({name.Prefix(), name.Uri()});
    }
}

void NamespaceScope::Leave() {
    m_bindings.resize(m_levelStarts.back());
    m_levelStarts.pop_back();
}

void NamespaceScope::Inherit(xmlNode* element) {
    SearchDeclarations(element->parent, [&](const xmlNs& record) {
        if (const std::string_view prefix = AsView(record.prefix);
            prefix != NameOf(element).Prefix() && !IsBoundHere(prefix)) {
            m_bindings.push_back({prefix, AsView(record.href)});
        }
        return false;
    });
}

std::string_view NamespaceScope::PrefixFor(xmlNode* attribute) {
    const Name& name = NameOf(attribute);
    std::string_view prefix = name.Prefix();
    if (!prefix.empty() && Binds(name)) {
        return prefix;
    }
    if (prefix.empty() || IsBoundHere(prefix) || IsPrefixInUse(attribute)) {
        prefix = InventPrefix();
    }
    m_bindings.push_back({prefix, name.Uri()});
    return prefix;
}

const NamespaceScope::Binding* NamespaceScope::Find(std::string_view prefix) const {
    const auto found = std::find_if(m_bindings.rbegin(), m_bindings.rend(),
                                    [&](const Binding& binding) { return binding.prefix == prefix; });
    return found != m_bindings.rend() ? &*found : nullptr;
}

bool NamespaceScope::Binds(const Name& name) const {
    const Binding* const binding = Find(name.Prefix());
    return binding != nullptr ? binding->uri == name.Uri() : name.Uri().empty() || name.Uri() == XmlNamespace;
}

bool NamespaceScope::IsBoundHere(std::string_view prefix) const {
    const Binding* const binding = Find(prefix);
    return binding != nullptr && binding >= m_bindings.data() + m_levelStarts.back();
}

std::string_view NamespaceScope::InventPrefix() {
    for (std::size_t index = 0;; ++index) {
        if (index == m_inventedPrefixes.size()) {
            m_inventedPrefixes.push_back("ns" + std::to_string(index + 1));
        }
        if (Find(m_inventedPrefixes[index]) == nullptr) {
            return m_inventedPrefixes[index];
        }
    }
}

}  // namespace Platform::Xml
