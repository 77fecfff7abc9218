/*
 * Parses a schema and prepares the text that libxml2's compiler gets in its place. Read and
 * FromText both end in the constructor, which checks the root, normalizes the target namespace,
 * swaps the locations of references for addresses in memory, and serializes the tree last. The
 * real locations stay in a list, from which a schema set fetches the other documents. WithNames
 * goes the opposite way and turns addresses in a message back into names.
 */
#include "platform/xml/SchemaDocument.h"

#include <algorithm>

#include "platform/xml/Reader.h"
#include "platform/xml/Strings.h"
#include "platform/xml/TreeEdits.h"
#include "platform/xml/Walk.h"
#include "platform/xml/Writer.h"

namespace Platform::Xml {
namespace {

constexpr std::string_view LocationAttribute = "schemaLocation";
constexpr std::string_view AddressStart = "urn:drevan:";
// WithNames measures an address by these characters, so they must cover all that Address emits:
// prefix, kind, colons and hexadecimal digits.
constexpr std::string_view AddressCharacters = ":0123456789abcdefghijklmnopqrstuvwxyz";

/// In hexadecimal, which libxml2's handling of URIs leaves alone.
std::string Address(std::string_view kind, std::string_view name) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string address = std::string(AddressStart) + std::string(kind) + ":";
    // The byte is unsigned because a negative one would index before Digits. The kind "namespace"
    // and the name "a:" give "urn:drevan:namespace:613a"; an empty name leaves the address ending
    // in its colon.
    for (const unsigned char byte : name) {
        address.append({Digits[byte >> 4], Digits[byte & 0xF]});
    }
    return address;
}

NodePtr ReadSchemaTree(Source& source) {
    ReadOptions options;
    // A schema may have a DTD. It does not reach the compiler, since the constructor serializes
    // the root element alone.
    options.prohibitsDtd = false;
    try {
        return ReadDocument(source, options);
    } catch (const Failure& failure) {
        // The document that is being validated is not the one that is ill-formed.
        throw Failure{failure.code == XML_E_NOT_WELL_FORMED ? XML_E_NOT_VALID : failure.code,
                      "In the schema \"" + source.GetLocation().Text() + "\", line " + std::to_string(failure.line) +
                          ": " + failure.reason};
    }
}

}  // namespace

bool IsXsd(xmlNode* node, std::string_view localName) {
    return node->type == XML_ELEMENT_NODE && NameOf(node).Local() == localName && NameOf(node).Uri() == XsdNamespace;
}

SchemaDocumentPtr SchemaDocument::Read(const Location& location, NamedBy namedBy) {
    return std::make_shared<SchemaDocument>(*Open(location, namedBy), location.Identity());
}

SchemaDocumentPtr SchemaDocument::FromText(std::string_view text, const Location& base, std::string identity) {
    MemorySource source(text, base);
    return std::make_shared<SchemaDocument>(source, std::move(identity));
}

SchemaDocument::SchemaDocument(Source& source, std::string identity)
    : m_tree(ReadSchemaTree(source)),
      m_identity(std::move(identity)),
      m_name(source.GetLocation().Text().empty() ? "(no file)" : source.GetLocation().Text()) {
    if (!IsXsd(Root(), "schema")) {
        throw Failure{XML_E_NOT_VALID, "\"" + source.GetLocation().Text() + "\" is not an XML Schema."};
    }
    // The compiler would take a namespace as it stands, and then find nothing under its name.
    if (xmlNode* const attribute = FindAttribute(Root(), "targetNamespace")) {
        // Stored and written back alike, so that TargetNamespace() and Text() agree. Without the
        // attribute it stays empty, which stands for no namespace.
        m_targetNamespace = Collapsed(ValueOf(attribute));
        ReplaceChildrenByText(attribute, m_targetNamespace);
    }
    ForEachChildElement(Root(), [&](xmlNode* child) { TakeReference(child, source.GetLocation()); });
    // Has to follow the edits above, or the text would still hold the real locations.
    m_text = DataOf(Root());
}

std::string SchemaDocument::AddressOfDocument(std::string_view identity) {
    return Address("document", identity);
}

std::string SchemaDocument::AddressOfNamespace(std::string_view uri) {
    return Address("namespace", uri);
}

std::string SchemaDocument::WithNames(std::string_view text,
                                      const std::unordered_map<std::string, std::string>& names) {
    std::string named;
    for (std::size_t at = text.find(AddressStart); at != std::string_view::npos; at = text.find(AddressStart)) {
        const std::size_t length = std::min(text.find_first_not_of(AddressCharacters, at), text.size()) - at;
        const auto name = names.find(std::string(text.substr(at, length)));
        named.append(text.substr(0, at)).append(name != names.end() ? name->second : text.substr(at, length));
        // The search goes on behind the address, so a name that was put in is not searched itself.
        text.remove_prefix(at + length);
    }
    return named.append(text);
}

void SchemaDocument::TakeReference(xmlNode* element, const Location& base) {
    const bool isImport = IsXsd(element, "import");
    xmlNode* const attribute = FindAttribute(element, LocationAttribute);
    if (attribute == nullptr || !(isImport || IsXsd(element, "include") || IsXsd(element, "redefine"))) {
        return;
    }
    // A schema's URI may stand between blanks, as a system literal may not.
    const Location location = base.Resolve(Trimmed(ValueOf(attribute)));
    const Reference& reference = m_references.emplace_back(Reference{
        location, location.Identity(), isImport, Collapsed(AttributeValue(element, "namespace").value_or(""))});
    // An import leads to the text that gathers the documents of its namespace, an include or
    // redefine to that one document.
    ReplaceChildrenByText(
        attribute, isImport ? AddressOfNamespace(reference.importedNamespace) : AddressOfDocument(reference.identity));
    // The compiler has to see the same collapsed namespace that went into the address.
    if (xmlNode* const importedNamespace = FindAttribute(element, "namespace"); isImport && importedNamespace) {
        ReplaceChildrenByText(importedNamespace, reference.importedNamespace);
    }
}

}  // namespace Platform::Xml
