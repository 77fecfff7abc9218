/*
 * Builds names from qualified text and a namespace URI, and points libxml2 nodes at them. The
 * factories copy the parts into one reference-counted block first and check that copy, so a
 * refused name is released as the exception unwinds. Labelled nodes borrow the block's characters
 * and namespace record, so some Name must keep it alive.
 */
#include "platform/xml/Name.h"

#include <memory>

#include <libxml/parserInternals.h>
#include <libxml/valid.h>

#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

/// The reader refuses a prefix, local name or name without a colon of more UTF-8 bytes, so no node is given one: what
/// is written must read back.
constexpr std::size_t LongestNamePart = XML_MAX_TEXT_LENGTH;

/// `part` ends at a NUL.
void RequireNameWithoutColon(std::string_view part) {
    Require(part.size() <= LongestNamePart, "the name is too long to be read again");
    Require(part.find(':') == std::string_view::npos && xmlValidateNameValue(AsXml(part.data())) == 1,
            "that is not a name");
}

Name MakeQualifiedName(std::string_view qualified, std::string_view uri) {
    const std::size_t colon = qualified.find(':');
    const bool hasPrefix = colon != std::string_view::npos;
    const std::string_view prefix = qualified.substr(0, hasPrefix ? colon : 0);
    // Without a colon, npos + 1 wraps to 0 and the whole text becomes the local name. "a:b:c"
    // splits into "a" and "b:c", which the check below refuses.
    Name name(prefix, qualified.substr(colon + 1), prefix == "xml" && uri.empty() ? XmlNamespace : uri);
    // Tests for the colon, not for an empty prefix, so that ":b" is refused.
    if (hasPrefix) {
        RequireNameWithoutColon(name.Prefix());
    }
    RequireNameWithoutColon(name.Local());
    Require((prefix == "xml") == (name.Uri() == XmlNamespace), "the prefix xml and its namespace go together");
    return name;
}

}  // namespace

Name::Name(std::string_view prefix, std::string_view local, std::string_view uri) {
    auto shared = std::make_unique<Shared>();
    std::string& storage = shared->storage;
    if (!prefix.empty()) {
        storage.append(prefix).push_back(':');
    }
    storage.append(local);
    const std::size_t length = storage.size();
    // For "a", "b" and "u" the storage is "a:b\0a\0u": length is 3, the prefix starts at 4 and the
    // URI at 6. Views are taken only after this last append, since growth may move the characters.
    storage.append(1, '\0').append(prefix).append(1, '\0').append(uri);

    shared->qualified = {storage.data(), length};
    shared->local = shared->qualified.substr(length - local.size());
    shared->prefix = {storage.data() + length + 1, prefix.size()};
    shared->uri = std::string_view(storage).substr(storage.size() - uri.size());
    shared->binding.type = XML_LOCAL_NAMESPACE;
    shared->binding.prefix = prefix.empty() ? nullptr : AsXml(shared->prefix.data());
    shared->binding.href = AsXml(shared->uri.data());
    m_shared = shared.release();
}

Name Name::ForElement(std::string_view qualified, std::string_view uri) {
    Name name = MakeQualifiedName(qualified, uri);
    Require(name.Prefix() != "xmlns" && uri != XmlnsNamespace, "only a namespace declaration can be named so");
    return name;
}

Name Name::ForAttribute(std::string_view qualified, std::string_view uri) {
    // "xmlnsfoo" is an ordinary name; only "xmlns" itself or the prefix counts.
    const bool declares = qualified == "xmlns" || qualified.starts_with("xmlns:");
    Require(uri.empty() || declares == (uri == XmlnsNamespace), "the name xmlns and its namespace go together");
    return MakeQualifiedName(qualified, declares ? XmlnsNamespace : uri);
}

Name Name::WithoutColon(std::string_view name) {
    Name result({}, name, {});
    RequireNameWithoutColon(result.Local());
    return result;
}

void Name::Label(xmlNode& node) const {
    const bool hasNamespace = !Uri().empty();
    // Without a namespace record libxml2 has nowhere to keep a prefix, so it stays in the node's
    // name.
    node.name = AsXml((hasNamespace ? Local() : Qualified()).data());
    node.ns = hasNamespace ? &m_shared->binding : nullptr;
}

void Name::Leave() noexcept {
    if (m_shared->users.Decrement() == 0) {
        delete m_shared;
    }
}

}  // namespace Platform::Xml
