/*
 * Gathers schema documents with what they refer to and compiles them into one schema. Extend
 * copies the roots and the documents read so far from a base into a new set. Build makes the roots
 * members, follows references until the list stops growing, checks the result, and gives the
 * compiler generated texts in place of files. If that fails after an import was passed over,
 * Extend builds once more with all imports followed.
 */
#include "platform/xml/SchemaSet.h"

#include <algorithm>

#include "platform/xml/Failure.h"
#include "platform/xml/Output.h"
#include "platform/xml/SchemaLimits.h"
#include "platform/xml/SchemaSubstitutions.h"

namespace Platform::Xml {
namespace {

// A server can make up further schemas for ever.
constexpr std::size_t MaxDocuments = 2000;
constexpr std::string_view EntryNamespace = "urn:drevan:schemas";

/// ` name="value"`, or nothing for an empty value.
std::string OptionalAttribute(std::string_view name, const std::string& value) {
    // A schema without a namespace has to leave the attribute out rather than have an empty one.
    if (value.empty()) {
        return {};
    }
    Output escaped;
    escaped.Escaped(value.c_str(), "&<\"");
    return " " + std::string(name) + "=\"" + escaped.Take() + "\"";
}

std::string SchemaOf(const std::string& targetNamespace, const std::string& content) {
    return "<schema xmlns=\"" + std::string(XsdNamespace) + "\"" +
           OptionalAttribute("targetNamespace", targetNamespace) + ">" + content + "</schema>";
}

std::string NamespaceName(const std::string& uri) {
    return uri.empty() ? "(no namespace)" : uri;
}

}  // namespace

std::shared_ptr<const SchemaSet> SchemaSet::Extend(const SchemaSet* base, const std::vector<SchemaDocumentPtr>& added) {
    auto set = std::make_shared<SchemaSet>();
    if (base != nullptr) {
        set->m_roots = base->m_roots;
        set->m_read = base->m_read;
    }
    for (const SchemaDocumentPtr& document : added) {
        set->AddRoot(document);
    }
    // An import that was passed over usually names another copy of what is there, but it may hold a missing half.
    try {
        set->Build(Imports::WhereNeeded);
    } catch (const Failure&) {
        // With no import passed over, a second pass would follow the same references and fail
        // alike.
        if (!set->m_hasSkippedImport) {
            throw;
        }
        // Documents from the first pass are still in m_read, so they are not read again.
        set->Build(Imports::All);
    }
    return set;
}

void SchemaSet::AddRoot(const SchemaDocumentPtr& document) {
    const auto same = std::find_if(m_roots.begin(), m_roots.end(), [&](const SchemaDocumentPtr& root) {
        // Either match lets the new document take the old one's place in the order, so a changed
        // text under a known identity and a second copy under another one both replace a root.
        return root->Identity() == document->Identity() || root->Text() == document->Text();
    });
    (same != m_roots.end() ? *same : m_roots.emplace_back()) = document;
    // References to this identity now get the new document, even if the base had read an older
    // one.
    m_read[document->Identity()] = document;
}

void SchemaSet::Build(Imports imports) {
    m_members.clear();
    m_entryPoints.clear();
    for (const SchemaDocumentPtr& root : m_roots) {
        // All roots go in before any reference is followed, so that Covers() knows their
        // namespaces when the first import comes up.
        AddMember(root, root->TargetNamespace());
        m_entryPoints[root->TargetNamespace()].push_back(root);
    }
    // The list grows while it is walked.
    for (std::size_t next = 0; next < m_members.size();) {
        // A copy, since Follow may add members and so move the vector's storage.
        const Member member = m_members[next++];
        for (const SchemaDocument::Reference& reference : member.document->References()) {
            Follow(member, reference, imports);
        }
    }
    // Has to come before the compiler, which would itself run into the depth or size that this
    // refuses.
    RequireBoundedExpansion(*this);
    RequireSubstitutableTypes(*this);
    try {
        m_compiled = CompileSchema(SchemaDocument::AddressOfNamespace(EntryNamespace), Texts());
    } catch (Failure& failure) {
        // Changed in place: the bare throw passes on this same object.
        failure.reason = WithNames(failure.reason);
        throw;
    }
}

/// The compiler knows each document by its address in memory, and says so.
std::string SchemaSet::WithNames(const std::string& text) const {
    std::unordered_map<std::string, std::string> names;
    for (const Member& member : m_members) {
        names.emplace(SchemaDocument::AddressOfDocument(member.document->Identity()), member.document->Name());
        for (const SchemaDocument::Reference& reference : member.document->References()) {
            names.emplace(SchemaDocument::AddressOfNamespace(reference.importedNamespace),
                          NamespaceName(reference.importedNamespace));
        }
    }
    for (const auto& [uri, documents] : m_entryPoints) {
        names.emplace(SchemaDocument::AddressOfNamespace(uri), NamespaceName(uri));
    }
    return SchemaDocument::WithNames(text, names);
}

void SchemaSet::Follow(const Member& member, const SchemaDocument::Reference& reference, Imports imports) {
    if (!reference.isImport) {
        // An included document serves its includer's namespace: one that is included from "a" and
        // from "b" becomes two members. Fetch does not return null here, since it does so for
        // imports alone.
        AddMember(Fetch(reference), member.uri);
        return;
    }
    if (imports == Imports::WhereNeeded && Covers(reference.importedNamespace)) {
        // Nothing is lost when the import names the first document of its namespace. Any other
        // import that is passed over allows Extend a second pass. The test with contains() comes
        // first because the subscript would insert a null document.
        m_hasSkippedImport = m_hasSkippedImport || !m_read.contains(reference.identity) ||
                             m_read[reference.identity] != m_entryPoints[reference.importedNamespace].front();
        return;
    }
    const SchemaDocumentPtr document = Fetch(reference);
    if (!document) {
        return;
    }
    if (document->TargetNamespace() != reference.importedNamespace) {
        throw Failure{XML_E_NOT_VALID, "\"" + reference.location.Text() + "\" is not a schema for the namespace \"" +
                                           reference.importedNamespace + "\" that it is imported for."};
    }
    // A document that already is a member for this namespace is not listed again, which also ends
    // circles of imports.
    if (AddMember(document, reference.importedNamespace)) {
        m_entryPoints[reference.importedNamespace].push_back(document);
    }
}

/// An import's location is only a hint: null when it cannot be reached, and the compiler says whether it was needed.
SchemaDocumentPtr SchemaSet::Fetch(const SchemaDocument::Reference& reference) {
    if (const auto known = m_read.find(reference.identity); known != m_read.end()) {
        return known->second;
    }
    // Documents that came with the base count too.
    if (m_read.size() >= MaxDocuments) {
        throw Failure{XML_E_LIMIT_EXCEEDED, "The schemas refer to too many other schemas."};
    }
    try {
        SchemaDocumentPtr document = SchemaDocument::Read(reference.location, NamedBy::Document);
        return m_read[reference.identity] = std::move(document);
    } catch (const Failure& failure) {
        // An unreachable import is not stored, so the next reference to it tries again. Its other
        // failures, such as an ill-formed document, are passed on, as is any failure of an include
        // or redefine.
        if (reference.isImport &&
            (failure.code == INET_E_OBJECT_NOT_FOUND || failure.code == INET_E_RESOURCE_NOT_FOUND)) {
            return nullptr;
        }
        throw;
    }
}

bool SchemaSet::AddMember(const SchemaDocumentPtr& document, const std::string& uri) {
    const bool isNew = std::none_of(m_members.begin(), m_members.end(), [&](const Member& member) {
        return member.document == document && member.uri == uri;
    });
    if (isNew) {
        m_members.push_back({document, uri});
    }
    return isNew;
}

/// libxml2 takes one document for each namespace. So each namespace gets one that includes all of its own, and one
/// more imports all of those.
SchemaTexts SchemaSet::Texts() const {
    SchemaTexts texts;
    for (const Member& member : m_members) {
        texts[SchemaDocument::AddressOfDocument(member.document->Identity())] = member.document->Text();
        for (const SchemaDocument::Reference& reference : member.document->References()) {
            // Each imported namespace first gets an empty schema, so that an import that brought
            // nothing still finds a text at its address. The loop below must come second, since it
            // overwrites these where there are documents.
            texts[SchemaDocument::AddressOfNamespace(reference.importedNamespace)] =
                SchemaOf(reference.importedNamespace, {});
        }
    }
    std::string imports;
    for (const auto& [uri, documents] : m_entryPoints) {
        std::string includes;
        for (const SchemaDocumentPtr& document : documents) {
            // Addresses consist of lower-case letters, digits and colons, so they need no
            // escaping.
            includes += "<include schemaLocation=\"" + SchemaDocument::AddressOfDocument(document->Identity()) + "\"/>";
        }
        const std::string address = SchemaDocument::AddressOfNamespace(uri);
        texts[address] = SchemaOf(uri, includes);
        imports += "<import" + OptionalAttribute("namespace", uri) + " schemaLocation=\"" + address + "\"/>";
    }
    // Build starts the compiler at this address, from which the imports lead to every namespace
    // that has an entry point.
    texts[SchemaDocument::AddressOfNamespace(EntryNamespace)] = SchemaOf(std::string(EntryNamespace), imports);
    return texts;
}

}  // namespace Platform::Xml
