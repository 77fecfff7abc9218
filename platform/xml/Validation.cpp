/*
 * Gathers the schemas that a parsed document points to or carries, merges them with the attached
 * ones and validates the tree against the result, or against its DTD when there is no schema at
 * all. OwnSchemas does the gathering in its constructor, so loading errors surface before
 * validation starts. ElementsToValidate then picks the subtrees to check, and SetAside keeps the
 * inline schemas out of the validator's sight until the scope ends, even when an error is thrown.
 * The choice reads the parents of the schema elements and so must come before they are unlinked.
 */
#include "platform/xml/Validation.h"

#include "platform/xml/DtdValidator.h"
#include "platform/xml/SchemaIndex.h"
#include "platform/xml/SchemaValidator.h"
#include "platform/xml/Walk.h"
#include "platform/xml/Writer.h"

namespace Platform::Xml {
namespace {

constexpr std::string_view XsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

/// The schemas that a document names or holds, for namespaces that the attached ones do not cover.
class OwnSchemas {
public:
    OwnSchemas(Document& document, const ReadOptions& options) : m_document(document), m_options(options) {
        ForEachElement(document.Root(), [this](xmlNode* element) {
            try {
                Inspect(element);
            } catch (Failure& failure) {
                // Changes the exception in flight, so the rethrown one carries the line of the
                // element being inspected.
                failure.line = Details(element).sourceLine;
                throw;
            }
        });
    }

    const std::vector<xmlNode*>& InlineElements() const { return m_inlineElements; }

    /// Together with the attached schemas; null when there are none at all.
    std::shared_ptr<const SchemaSet> Compile() const {
        // With nothing gathered the attached set serves as it is, and may be null.
        auto set = m_documents.empty() ? m_options.schemas : SchemaSet::Extend(m_options.schemas.get(), m_documents);
        // A hint that leads nowhere must not let the document pass unchecked.
        if (m_deadHint && !(set && set->Covers(NameOf(m_document.Root()).Uri()))) {
            throw Failure(*m_deadHint);
        }
        return set;
    }

private:
    void Inspect(xmlNode* element) {
        if (m_options.resolvesExternals && element->properties != nullptr) {
            FollowHints(element);
        }
        // A root that is itself a schema is the document to validate, not an inline one.
        if (m_options.usesInlineSchemas && element != m_document.Root() && IsXsd(element, "schema")) {
            const std::string identity = "inline " + std::to_string(m_inlineElements.size());
            // Noted even when an attached schema covers its namespace and its text goes unused,
            // because it must be set aside all the same.
            m_inlineElements.push_back(element);
            // DataOf writes out the inherited namespace declarations, without which the cut-out
            // text could lose the meaning of its prefixes.
            SchemaDocumentPtr schema = SchemaDocument::FromText(DataOf(element), m_document.location, identity);
            if (!IsAttached(schema->TargetNamespace())) {
                m_documents.push_back(std::move(schema));
            }
        }
    }

    void FollowHints(xmlNode* element) {
        if (xmlNode* const hint = FindAttribute(element, "noNamespaceSchemaLocation", XsiNamespace)) {
            FollowHint(element, {}, ValueOf(hint));
        }
        if (xmlNode* const hints = FindAttribute(element, "schemaLocation", XsiNamespace)) {
            const std::string pairs = ValueOf(hints);
            // Words go in pairs: "urn:a a.xsd urn:b b.xsd" makes two calls. The namespace must be
            // taken before its reference.
            for (std::string_view rest = pairs; !IsBlank(rest);) {
                const std::string_view uri = TakeWord(rest);
                FollowHint(element, std::string(uri), TakeWord(rest));
            }
        }
    }

    /// The first hint for a namespace holds.
    void FollowHint(xmlNode* element, const std::string& uri, std::string_view reference) {
        // The namespace is recorded before the read, so a later hint for it is ignored even if
        // this one leads nowhere.
        if (IsAttached(uri) || !m_hinted.insert(uri).second) {
            return;
        }
        // Attached namespaces do not count; the 257th other one fails before it is read.
        if (m_hinted.size() > MaxHints) {
            throw Failure{XML_E_LIMIT_EXCEEDED, "The document names too many schemas."};
        }
        try {
            SchemaDocumentPtr schema = SchemaDocument::Read(m_document.location.Resolve(reference), NamedBy::Document);
            if (schema->TargetNamespace() != uri) {
                throw Failure{XML_E_NOT_VALID, "\"" + std::string(reference) + "\" is no schema for \"" + uri + "\"."};
            }
            m_documents.push_back(std::move(schema));
        } catch (const Failure& failure) {
            // A missing schema is put off until Compile; anything else, such as a wrong target
            // namespace, fails at once.
            if (failure.code != INET_E_OBJECT_NOT_FOUND && failure.code != INET_E_RESOURCE_NOT_FOUND) {
                throw;
            }
            // The first dead hint is kept, with its line, since Compile throws it outside the
            // constructor's handler.
            m_deadHint = m_deadHint.value_or(Failure{failure.code, failure.reason, Details(element).sourceLine});
        }
    }

    bool IsAttached(std::string_view uri) const { return m_options.schemas && m_options.schemas->Covers(uri); }

    // Each may cost a request to a server.
    static constexpr std::size_t MaxHints = 256;

    Document& m_document;
    const ReadOptions& m_options;
    std::set<std::string> m_hinted;
    std::optional<Failure> m_deadHint;
    std::vector<SchemaDocumentPtr> m_documents;
    std::vector<xmlNode*> m_inlineElements;
};

/// Takes elements out of their tree for the length of a scope.
class SetAside {
public:
    explicit SetAside(const std::vector<xmlNode*>& elements) {
        m_places.reserve(elements.size());
        for (xmlNode* const element : elements) {
            m_places.push_back({element, element->parent, element->next});
            Unlink(element);
        }
    }

    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    ~SetAside() {
        // Goes backwards because a noted neighbour may itself be set aside. With schemas A and B
        // side by side, A's next is B, so B must be back before A is linked in front of it.
        for (; !m_places.empty(); m_places.pop_back()) {
            Link(m_places.back().parent, m_places.back().element, m_places.back().next);
        }
    }

private:
    struct Place {
        xmlNode* element;
        xmlNode* parent;
        xmlNode* next;
    };

    std::vector<Place> m_places;
};

/// A root that no schema declares may be a mere envelope for inline schemas and the elements that stand beside them.
std::vector<xmlNode*> ElementsToValidate(Document& document, const ReadOptions& options, const SchemaSet& schemas,
                                         const std::vector<xmlNode*>& inlineElements) {
    if (inlineElements.empty() || options.schemas || SchemaIndex(schemas).DeclaresElement(NameOf(document.Root()))) {
        return {document.Root()};
    }
    std::vector<xmlNode*> elements;
    std::set<const xmlNode*> envelopes;
    for (const xmlNode* const schema : inlineElements) {
        // Two schemas under one parent must not have its children validated twice.
        if (envelopes.insert(schema->parent).second) {
            ForEachChildElement(schema->parent, [&](xmlNode* child) {
                if (!IsXsd(child, "schema") && schemas.Covers(NameOf(child).Uri())) {
                    elements.push_back(child);
                }
            });
        }
    }
    return elements;
}

}  // namespace

void Validate(Document& document, const ReadOptions& options, xmlDoc& parsed, const std::optional<Failure>& invalidity,
              Budget& budget) {
    const OwnSchemas own(document, options);
    if (const std::shared_ptr<const SchemaSet> schemas = own.Compile()) {
        const std::vector<xmlNode*> elements = ElementsToValidate(document, options, *schemas, own.InlineElements());
        const SetAside inlineSchemas(own.InlineElements());
        for (xmlNode* const element : elements) {
            ValidateAgainstSchema(element, *schemas, options.fillsElementDefaults, budget);
        }
    } else if (parsed.intSubset != nullptr) {
        ValidateAgainstDtd(document, parsed, invalidity);
    }
}

}  // namespace Platform::Xml
