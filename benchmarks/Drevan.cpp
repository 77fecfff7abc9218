/*
 * Carries out the benchmark's work through DrevanVelkor's DOM. One library object, made on first
 * use, holds the implementation from which each new document comes; parsing, loading and building
 * fill such a document and hand it to a tree that keeps a reference to it. Drevan and
 * ChurnWithDrevan share that object. A step checked with Require throws when it is refused, so
 * that failed work is not timed as if it had been done.
 */
#include <stdexcept>

#include <DrevanVelkor/DrevanVelkor.h>

#include "Library.h"

namespace {

using Document = RefPointer<DOM::ImpDocument>;
using Node = RefPointer<DOM::ImpNode>;

// Widens byte by byte without decoding, so names, expressions and paths must be ASCII.
std::wstring Wide(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("DrevanVelkor refused the work");
    }
}

class DrevanTree : public Tree {
public:
    explicit DrevanTree(Document document) : m_document(std::move(document)) {}

    std::size_t Walk() override {
        RefPointer<std::wstring> name;
        return WalkBelow(
            Node(m_document),
            [&](const Node& node) {
                // The 0 for other nodes also tells WalkBelow not to descend into them. The
                // document itself is not visited: "<a><bc/></a>" gives 1 + 2 = 3.
                return node->getNodeType() == DOM::ELEMENT_NODE ? node->getNodeName(name).size() : 0;
            },
            [](const Node& node) { return node->getFirstChild(); },
            [](const Node& node) { return node->getNextSibling(); });
    }

    std::size_t TextLength() override {
        RefPointer<std::wstring> text;
        std::size_t length = 0;
        for (Node node = m_document->getDocumentElement()->getFirstChild(); node; node = node->getNextSibling()) {
            length += node->getText(text).size();
        }
        return length;
    }

    std::optional<std::size_t> Select() override { return m_document->selectNodes(Wide(Predicate))->getLength(); }

    std::optional<std::size_t> SelectFromEachRecord() override {
        // Converted once, outside the loop, so that the records share one string.
        const std::wstring path = Wide(RelativePath);
        std::size_t found = 0;
        for (Node node = m_document->getDocumentElement()->getFirstChild(); node; node = node->getNextSibling()) {
            // The type test skips the white space between records, which is kept as text nodes.
            // `&&` binds tighter than `?:`, so each record adds 1 or 0.
            found += node->getNodeType() == DOM::ELEMENT_NODE && node->selectSingleNode(path) ? 1 : 0;
        }
        return found;
    }

    std::optional<std::size_t> LoopOverItems() override {
        const RefPointer<DOM::ImpNodeList> children = m_document->getDocumentElement()->getChildNodes();
        std::size_t found = 0;
        // Both passes count every child. With white space around each record, 5 records make 11
        // children and the benchmark expects 22.
        for (int i = 0; i < children->getLength(); ++i) {
            found += children->item(i) ? 1 : 0;
        }
        // The index has to be signed, or the loop would not end after 0.
        for (int i = children->getLength() - 1; i >= 0; --i) {
            found += children->item(i) ? 1 : 0;
        }
        return found;
    }

    void Save(const std::string& path) override {
        RefPointer<std::wstring> target(new std::wstring(Wide(path)));
        m_document->save(target, false);
    }

private:
    Document m_document;
};

class DrevanLibrary : public Library {
public:
    // A throw here leaves the static in Instance unmade, so the next call tries again.
    DrevanLibrary() { Require(XML_CreateImplementation(&m_implementation) == 1); }
    ~DrevanLibrary() override { XML_ReleaseImplementation(&m_implementation); }

    std::string Name() const override { return "DrevanVelkor"; }

    std::unique_ptr<Tree> Parse(std::string& text) override {
        Document document = NewDocument();
        // The size goes along as an unsigned, so the text must be shorter than 4 GiB.
        Require(document->parse(reinterpret_cast<unsigned char*>(text.data()), static_cast<unsigned>(text.size())));
        return std::make_unique<DrevanTree>(std::move(document));
    }

    std::unique_ptr<Tree> Load(const std::string& path) override {
        Document document = NewDocument();
        Require(document->load(Wide(path), false));
        return std::make_unique<DrevanTree>(std::move(document));
    }

    std::unique_ptr<Tree> Build(std::size_t count) override {
        Document document = NewDocument();
        // The new document has no root yet. The names and the text must match what the benchmark's
        // Build check expects: 5 + 4 * count characters of names and 9 * count of text.
        const Node root = document->appendChild(document->createElement(L"items"));
        for (std::size_t i = 0; i < count; ++i) {
            root->appendChild(NewItem(*document));
        }
        return std::make_unique<DrevanTree>(std::move(document));
    }

    void Churn(std::size_t rounds) {
        const Document document = NewDocument();
        const Node root = document->appendChild(document->createElement(L"items"));
        for (std::size_t i = 0; i < rounds; ++i) {
            // appendChild returns the node it added, which goes straight to removeChild. The
            // pointer to the removed item is a temporary that ends with the statement, so the root
            // is empty again before the next round.
            Require(static_cast<bool>(root->removeChild(root->appendChild(NewItem(*document)))));
        }
    }

private:
    Document NewDocument() { return m_implementation->createDocument({}, {}, nullptr); }

    // The item is made by the document it will join, but it is left to the caller to append it.
    Node NewItem(DOM::ImpDocument& document) const {
        RefPointer<DOM::ImpElement> item = document.createElement(m_itemName);
        item->setAttribute(m_attributeName, m_attributeValue);
        item->appendChild(document.createTextNode(m_text));
        return item;
    }

    RefPointer<DOM::ImpDOMImplementation> m_implementation;
    const std::wstring m_itemName = L"item", m_attributeName = L"kind", m_attributeValue = L"common",
                       m_text = L"some text";
};

// Returns the concrete type because Churn is not part of Library.
DrevanLibrary& Instance() {
    static DrevanLibrary library;
    return library;
}

}  // namespace

Library& Drevan() {
    return Instance();
}

void ChurnWithDrevan(std::size_t rounds) {
    Instance().Churn(rounds);
}
