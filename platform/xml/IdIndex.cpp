/*
 * Answers look-ups by ID from libxml2's table, which may be out of date. An entry is checked
 * against the tree before it is returned, and only a miss leads to a rebuild, which walks the
 * document. Edits and changed declarations merely mark the table as inexact; Forget is what frees
 * it.
 */
#include "platform/xml/IdIndex.h"

#include <libxml/valid.h>

#include "platform/xml/Failure.h"
#include "platform/xml/Isolation.h"
#include "platform/xml/Strings.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {

void IdIndex::Declare(std::string_view elementName, std::string_view attributeName) {
    m_declarations[std::string(elementName)].emplace(attributeName);
    NoteEdit();
}

void IdIndex::DeclareAsIn(const IdIndex& other) {
    // The copy is complete before the old declarations are replaced, so running out of memory
    // leaves them as they were.
    m_declarations = decltype(m_declarations)(other.m_declarations);
    NoteEdit();
}

void IdIndex::ClearDeclarations() noexcept {
    m_declarations.clear();
    NoteEdit();
}

// An entry that still holds is good whatever else was edited, so editing and finding in turn stays linear.
xmlNode* IdIndex::Find(const std::string& id) {
    if (xmlNode* const element = LookUp(id)) {
        return element;
    }
    Refresh();
    return LookUp(id);
}

void IdIndex::Refresh() {
    if (m_isExact) {
        return;
    }
    Forget();
    const Isolation isolation;
    ForEachElement(reinterpret_cast<xmlNode*>(&m_document), [this](xmlNode* element) {
        ForEachAttribute(element, [this](xmlNode* attribute) {
            const std::string id = IsId(attribute) ? ValueOf(attribute) : std::string();
            // An empty value is no ID, and when two elements share one, the first visited keeps
            // it.
            if (!id.empty() && xmlGetID(&m_document, AsXml(id.c_str())) == nullptr) {
                Details(attribute).isIndexed = true;
                Allocated(xmlAddID(nullptr, &m_document, AsXml(id.c_str()), AsXmlAttr(attribute)));
            }
        });
    });
    m_isExact = true;
}

void IdIndex::Forget() noexcept {
    if (m_document.ids != nullptr) {
        xmlFreeIDTable(static_cast<xmlIDTable*>(std::exchange(m_document.ids, nullptr)));
    }
    m_isExact = false;
}

bool IdIndex::IsId(xmlNode* attribute) const {
    const std::string_view name = NameOf(attribute).Qualified();
    const auto declared = m_declarations.find(NameOf(attribute->parent).Qualified());
    return name == "xml:id" || (declared != m_declarations.end() && declared->second.contains(name));
}

xmlNode* IdIndex::LookUp(const std::string& id) const {
    auto* const attribute = reinterpret_cast<xmlNode*>(xmlGetID(&m_document, AsXml(id.c_str())));
    // The entry may be older than the last edit: its attribute may have left the tree, lost its
    // declaration or changed its value. After "a" became "b", the entry for "a" still leads here
    // and is turned down.
    const bool holds = attribute != nullptr && TopOf(attribute)->type == XML_DOCUMENT_NODE && IsId(attribute) &&
                       ValueOf(attribute) == id;
    return holds ? attribute->parent : nullptr;
}

}  // namespace Platform::Xml
