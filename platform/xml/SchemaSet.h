#pragma once

#include <map>
#include <set>

#include "platform/xml/SchemaCompiler.h"
#include "platform/xml/SchemaDocument.h"

namespace Platform::Xml {

/// Schema documents with all that they include and import, compiled together. A set never changes, so documents on
/// any thread may validate against it; adding a schema makes a new set.
class SchemaSet {
public:
    /// A document and the namespace that it serves, which is its includer's when it has none of its own.
    struct Member {
        SchemaDocumentPtr document;
        std::string uri;
    };

    /// `base`, which may be null, with more documents. One that is there already takes its own place. Fails when they
    /// do not make a sound schema together.
    static std::shared_ptr<const SchemaSet> Extend(const SchemaSet* base, const std::vector<SchemaDocumentPtr>& added);

    bool Covers(std::string_view uri) const { return m_entryPoints.contains(uri); }
    const std::vector<Member>& Members() const { return m_members; }
    xmlSchema* Compiled() const { return m_compiled.get(); }

private:
    /// Whether an import is followed into a namespace that has a schema already.
    enum class Imports { WhereNeeded, All };

    void AddRoot(const SchemaDocumentPtr& document);
    void Build(Imports imports);
    void Follow(const Member& member, const SchemaDocument::Reference& reference, Imports imports);
    SchemaDocumentPtr Fetch(const SchemaDocument::Reference& reference);
    bool AddMember(const SchemaDocumentPtr& document, const std::string& uri);
    SchemaTexts Texts() const;
    std::string WithNames(const std::string& text) const;

    std::vector<SchemaDocumentPtr> m_roots;
    std::map<std::string, SchemaDocumentPtr> m_read;  ///< by identity, so that no file is read a second time
    std::vector<Member> m_members;
    std::map<std::string, std::vector<SchemaDocumentPtr>, std::less<>> m_entryPoints;  ///< by namespace
    bool m_hasSkippedImport = false;
    CompiledSchema m_compiled;
};

}  // namespace Platform::Xml
