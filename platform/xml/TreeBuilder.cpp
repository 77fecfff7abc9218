/*
 * Builds the tree from a sequence of parser events, keeping the innermost open element in m_parent
 * and one white space setting per open element in m_hidesSpace. Text is gathered in m_text until
 * another event ends it, and only then becomes a node or hidden space. An element's declarations
 * and attributes have to arrive after its start and before its children, because they are added to
 * m_parent behind m_lastAttribute. Names are built once and shared between nodes through NameFor.
 */
#include "platform/xml/TreeBuilder.h"

#include "platform/xml/NodeText.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {

TreeBuilder::TreeBuilder(Document& document, const ReadOptions& options, Budget& budget)
    : m_document(document), m_options(options), m_budget(budget), m_parent(document.AsNode()) {}

void TreeBuilder::StartElement(const ParsedName& name, long line, bool hasEndTag) {
    // The stack holds one entry for each open element, so its size is the depth. With 256 open the
    // next start fails, before the tree is touched.
    if (m_hidesSpace.size() == MaxDepth) {
        throw Failure{XML_E_LIMIT_EXCEEDED, "Elements are nested more than " + std::to_string(MaxDepth) + " deep."};
    }
    // The pending text belongs to the current parent, so it is stored before m_parent moves down.
    EndText();
    m_budget.Spend(0);
    m_parent = AddChild(MakeNode(m_document, XML_ELEMENT_NODE, NameFor(name)));
    m_lastAttribute = nullptr;
    // The root starts from the read option, and a deeper element inherits from the one around it.
    m_hidesSpace.push_back(IsOutsideRoot() ? static_cast<char>(!m_options.preservesSpace) : m_hidesSpace.back());

    Details(m_parent).hasEndTag = hasEndTag;
    Details(m_parent).sourceLine = static_cast<std::uint32_t>(line);
    m_parent->line = static_cast<unsigned short>(std::min(line, long{USHRT_MAX}));
}

void TreeBuilder::AddDeclaration(std::string_view prefix, std::string_view uri) {
    // The parser refuses such a declaration in a tag, but takes it from a DTD's default, where it could not be read
    // back.
    if (const std::size_t colon = prefix.find(':'); colon != std::string_view::npos) {
        // For the prefix "a:b" the message names 'xmlns:a:'.
        throw Failure{XML_E_NOT_WELL_FORMED,
                      "Failed to parse QName 'xmlns:" + std::string(prefix.substr(0, colon + 1)) + "'"};
    }
    m_budget.Spend(prefix.size() + uri.size());
    m_lastAttribute = Xml::AddAttribute(m_parent, MakeNamespaceDeclaration(m_document, prefix, uri), m_lastAttribute);
}

void TreeBuilder::AddAttribute(const ParsedName& name, std::string_view value, bool isDefaulted) {
    m_budget.Spend(value.size());
    m_lastAttribute = Xml::AddAttribute(m_parent, MakeAttribute(m_document, NameFor(name), value), m_lastAttribute);
    Details(m_lastAttribute).isDefaulted = isDefaulted;
    if (name.prefix != nullptr && !m_options.preservesSpace && NameOf(m_lastAttribute).Qualified() == "xml:space") {
        // A value that gives no answer leaves the inherited setting. The change sits in the
        // element's own entry, so its descendants inherit it and EndElement drops it.
        const bool preserves = AsksToPreserveSpace(m_parent).value_or(m_hidesSpace.back() == 0);
        m_hidesSpace.back() = static_cast<char>(!preserves);
    }
}

void TreeBuilder::EndElement() {
    EndText();
    // Comes after EndText, which may just have added a child. The flag survives only on an element
    // without children.
    Details(m_parent).hasEndTag = Details(m_parent).hasEndTag && m_parent->children == nullptr;
    m_parent = m_parent->parent;
    m_hidesSpace.pop_back();
}

void TreeBuilder::AddText(std::string_view piece, bool isCharacterReference) {
    m_text += piece;
    m_textHasReference = m_textHasReference || isCharacterReference;
}

void TreeBuilder::AddData(xmlElementType type, std::string_view data, Name name) {
    EndText();
    m_budget.Spend(data.size());
    AddChild(MakeDataNode(m_document, type, data, std::move(name)));
}

void TreeBuilder::AddEntityReference(std::string_view name) {
    EndText();
    m_budget.Spend(name.size());
    AddChild(MakeNode(m_document, XML_ENTITY_REF_NODE, Name({}, name, {})));
}

void TreeBuilder::AddLayout(std::string_view space) {
    m_document.spaceAtEnd.Append(space);
}

const Name& TreeBuilder::NameFor(const ParsedName& parsed) {
    // The lookup inserts an empty Name for a new key, so a name is built and charged to the budget
    // only at its first use.
    Name& name = m_names[parsed];
    if (!name) {
        name = Name(AsView(parsed.prefix), AsView(parsed.local), AsView(parsed.uri));
        m_budget.Spend(name.Qualified().size() + name.Uri().size());
    }
    return name;
}

xmlNode* TreeBuilder::AddChild(NodePtr child) {
    // Hidden space gathered at the parent's end now stands in front of the new child.
    Details(child.get()).spaceBefore.TakeInFront(SpaceAtEnd(m_parent));
    return Append(m_parent, std::move(child));
}

void TreeBuilder::EndText() {
    if (m_text.empty()) {
        return;
    }
    const bool isBlank = IsBlank(m_text);
    // Reads the innermost entry, so text may be pending only while an element is open. A blank
    // that came from a character reference is never hidden.
    const bool isHidden = isBlank && !m_textHasReference && m_hidesSpace.back() != 0;
    if (isHidden && !m_options.validates) {
        SpaceAtEnd(m_parent).Append(m_text);
    } else {
        Node& text = Details(AddChild(MakeDataNode(m_document, XML_TEXT_NODE, m_text)));
        text.spellsOutSpace = isBlank && m_textHasReference;
        // In a validating read the blank stays a node, marked for HideValidatedSpace to remove
        // later.
        text.isToBeHidden = isHidden;
    }
    m_text.clear();
    m_textHasReference = false;
}

void HideValidatedSpace(Document& document) {
    ForEachElement(document.AsNode(), [](xmlNode* element) {
        for (xmlNode* next = element->children; next != nullptr;) {
            // Steps on before the child is freed, and leaves in `next` the sibling that inherits
            // its space.
            xmlNode* const child = std::exchange(next, next->next);
            if (Details(child).isToBeHidden) {
                SpaceBefore(element, next).Append(AsView(child->content));
                Unlink(child);
                TreeDeleter()(child);
            }
        }
    });
}

}  // namespace Platform::Xml
