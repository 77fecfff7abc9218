#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <libxml/tree.h>

#include "platform/com/ReferenceCount.h"

namespace Platform::Xml {

inline constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view XmlnsNamespace = "http://www.w3.org/2000/xmlns/";

/// A node's name with its namespace: immutable, shared among copies, and part of no document. So a node carries its
/// name wherever it is moved, and depends neither on a dictionary nor on an ancestor's declaration.
class Name {
public:
    Name() noexcept = default;

    /// The parts are taken on trust.
    Name(std::string_view prefix, std::string_view local, std::string_view uri);

    /// Each fails on a name that XML with namespaces forbids. The prefixes xml and xmlns bring their own namespaces;
    /// any other prefix may go without one.
    static Name ForElement(std::string_view qualified, std::string_view uri);
    static Name ForAttribute(std::string_view qualified, std::string_view uri);
    static Name WithoutColon(std::string_view name);

    Name(const Name& other) noexcept : m_shared(other.m_shared) {
        if (m_shared != nullptr) {
            m_shared->users.Increment();
        }
    }

    Name(Name&& other) noexcept : m_shared(std::exchange(other.m_shared, nullptr)) {}

    ~Name() {
        if (m_shared != nullptr) {
            Leave();
        }
    }

    Name& operator=(Name other) noexcept {
        std::swap(m_shared, other.m_shared);
        return *this;
    }

    explicit operator bool() const { return m_shared != nullptr; }

    /// Each of these views ends at a NUL.
    std::string_view Qualified() const { return m_shared->qualified; }
    std::string_view Local() const { return m_shared->local; }
    std::string_view Prefix() const { return m_shared->prefix; }
    std::string_view Uri() const { return m_shared->uri; }

    /// Points the node's libxml2 fields at this name, which must live as long as they do.
    void Label(xmlNode& node) const;

private:
    struct Shared {
        std::string storage;
        std::string_view qualified, local, prefix, uri;
        xmlNs binding{};
        ReferenceCount users{1};
    };

    void Leave() noexcept;

    Shared* m_shared = nullptr;
};

}  // namespace Platform::Xml
