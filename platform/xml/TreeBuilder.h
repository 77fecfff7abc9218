#pragma once

#include <string>
#include <vector>

#include "platform/xml/Budget.h"
#include "platform/xml/Document.h"
#include "platform/xml/ParsedNames.h"
#include "platform/xml/ReadOptions.h"

namespace Platform::Xml {

/// Turns the parser's events into the children of an empty document.
class TreeBuilder {
public:
    static constexpr std::size_t MaxDepth = 256;

    TreeBuilder(Document& document, const ReadOptions& options, Budget& budget);

    void StartElement(const ParsedName& name, long line, bool hasEndTag);
    void AddDeclaration(std::string_view prefix, std::string_view uri);
    void AddAttribute(const ParsedName& name, std::string_view value, bool isDefaulted);
    void EndElement();

    /// One text may come in many pieces.
    void AddText(std::string_view piece, bool isCharacterReference);

    void AddData(xmlElementType type, std::string_view data, Name name = {});
    void AddEntityReference(std::string_view name);

    /// White space behind the last child of the document.
    void AddLayout(std::string_view space);

    bool IsOutsideRoot() const { return m_hidesSpace.empty(); }

private:
    const Name& NameFor(const ParsedName& parsed);
    xmlNode* AddChild(NodePtr child);
    void EndText();

    Document& m_document;
    const ReadOptions& m_options;
    Budget& m_budget;
    xmlNode* m_parent;
    xmlNode* m_lastAttribute = nullptr;
    std::vector<char> m_hidesSpace;  ///< for each open element
    std::string m_text;
    bool m_textHasReference = false;
    ParsedNames m_names;
};

/// Hides the white space that a validating read has left in the tree for the validator.
void HideValidatedSpace(Document& document);

}  // namespace Platform::Xml
