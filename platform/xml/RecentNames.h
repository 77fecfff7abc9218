#pragma once

#include <array>

#include "platform/xml/Name.h"

namespace Platform::Xml {

/// The last few names made by one rule. A host that builds a document uses the same names over and over, and its nodes
/// can then share them, checked once, as parsed nodes do.
class RecentNames {
public:
    using Rule = Name (*)(std::string_view qualified, std::string_view uri);

    explicit RecentNames(Rule rule) : m_rule(rule) {}

    const Name& Get(std::string_view qualified, std::string_view uri) {
        for (const Name& name : m_names) {
            if (name && name.Qualified() == qualified && name.Uri() == uri) {
                return name;
            }
        }
        return m_names[m_made++ % m_names.size()] = m_rule(qualified, uri);
    }

private:
    Rule m_rule;
    std::array<Name, 16> m_names;
    std::size_t m_made = 0;
};

}  // namespace Platform::Xml
