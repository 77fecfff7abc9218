#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace Platform::Xml {

/// Finds the elements of one document by their ID attributes. The index is libxml2's ID table, which XPath's id()
/// reads too; it is built when first asked for, and again only when an edit may have changed an answer.
class IdIndex {
public:
    explicit IdIndex(xmlDoc& document) : m_document(document) {}
    IdIndex(const IdIndex&) = delete;
    IdIndex& operator=(const IdIndex&) = delete;
    ~IdIndex() { Forget(); }

    /// Makes that attribute an ID on all elements of that name. xml:id is one without being declared.
    void Declare(std::string_view elementName, std::string_view attributeName);
    void DeclareAsIn(const IdIndex& other);
    void ClearDeclarations() noexcept;

    /// The element in the tree that has this ID, or null.
    xmlNode* Find(const std::string& id);

    /// Makes the table exact.
    void Refresh();

    void NoteEdit() noexcept { m_isExact = false; }

    /// Drops the table; called before an attribute in it is freed or leaves the document.
    void Forget() noexcept;

private:
    bool IsId(xmlNode* attribute) const;
    xmlNode* LookUp(const std::string& id) const;

    xmlDoc& m_document;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_declarations;
    bool m_isExact = false;
};

}  // namespace Platform::Xml
