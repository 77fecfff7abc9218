#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/xml/Document.h"
#include "platform/xml/Source.h"

namespace Platform::Xml {

inline constexpr std::string_view XsdNamespace = "http://www.w3.org/2001/XMLSchema";

/// Whether the node is the element of that name in the XML Schema namespace.
bool IsXsd(xmlNode* node, std::string_view localName);

/// One schema document, read by the engine's own rules. It never changes, so any thread may use it.
///
/// libxml2's schema compiler would open what a schema refers to by itself. It gets Text() instead, which has no DTD and
/// in which every reference is the address of another text in memory.
class SchemaDocument {
public:
    struct Reference {
        Location location;
        std::string identity;
        bool isImport;
        std::string importedNamespace;
    };

    /// Each fails on anything but a well-formed document whose root is a schema element.
    static std::shared_ptr<const SchemaDocument> Read(const Location& location, NamedBy namedBy);
    static std::shared_ptr<const SchemaDocument> FromText(std::string_view text, const Location& base,
                                                          std::string identity);

    SchemaDocument(Source& source, std::string identity);

    /// Where the compiler finds one document, and all documents of one namespace.
    static std::string AddressOfDocument(std::string_view identity);
    static std::string AddressOfNamespace(std::string_view uri);

    /// The text with each address that `names` knows replaced by its name. An address is taken whole, since one may
    /// begin another.
    static std::string WithNames(std::string_view text, const std::unordered_map<std::string, std::string>& names);

    xmlNode* Root() const { return DocumentOf(m_tree.get()).Root(); }
    const std::string& Identity() const { return m_identity; }
    /// Its path or URL, for people.
    const std::string& Name() const { return m_name; }
    const std::string& TargetNamespace() const { return m_targetNamespace; }
    const std::string& Text() const { return m_text; }
    const std::vector<Reference>& References() const { return m_references; }

private:
    void TakeReference(xmlNode* element, const Location& base);

    NodePtr m_tree;
    std::string m_identity;
    std::string m_name;
    std::string m_targetNamespace;
    std::string m_text;
    std::vector<Reference> m_references;
};

using SchemaDocumentPtr = std::shared_ptr<const SchemaDocument>;

}  // namespace Platform::Xml
