/*
 * Carries out the benchmark's work through libxml2's C interface. Parsing, loading and building
 * each yield a raw document that a tree takes over and frees. Both XPath queries compile their
 * expression and pass it to Count, which keeps one evaluation context per tree. A tree is
 * therefore for one thread at a time, which the threaded benchmark respects by parsing a document
 * in each thread.
 */
#include <cstring>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include "Library.h"

namespace {

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

class Libxml2Tree : public Tree {
public:
    explicit Libxml2Tree(xmlDoc* document) : m_document(document, &xmlFreeDoc) {}

    std::size_t Walk() override {
        // xmlDoc starts with the same fields as xmlNode, `children` among them, so the cast lets
        // the walk start at the document.
        return WalkBelow(
            reinterpret_cast<xmlNode*>(m_document.get()),
            [](xmlNode* node) {
                // The type test matters, since libxml2 names text nodes too ("text") and their
                // names would be added.
                return node->type == XML_ELEMENT_NODE ? std::strlen(reinterpret_cast<const char*>(node->name)) : 0;
            },
            [](xmlNode* node) { return node->children; }, [](xmlNode* node) { return node->next; });
    }

    std::size_t TextLength() override {
        std::size_t length = 0;
        for (xmlNode* node = xmlDocGetRootElement(m_document.get())->children; node != nullptr; node = node->next) {
            // xmlNodeGetContent returns a new string that the caller must free with xmlFree.
            const std::unique_ptr<xmlChar, void (*)(void*)> text(xmlNodeGetContent(node), xmlFree);
            length += std::strlen(reinterpret_cast<const char*>(text.get()));
        }
        return length;
    }

    std::optional<std::size_t> Select() override {
        const std::unique_ptr<xmlXPathCompExpr, decltype(&xmlXPathFreeCompExpr)> compiled(
            xmlXPathCompile(Xml(Predicate)), &xmlXPathFreeCompExpr);
        // The predicate starts with a slash, so it selects from the document whatever the context
        // node is.
        return Count(xmlDocGetRootElement(m_document.get()), *compiled);
    }

    std::optional<std::size_t> SelectFromEachRecord() override {
        const std::unique_ptr<xmlXPathCompExpr, decltype(&xmlXPathFreeCompExpr)> compiled(
            xmlXPathCompile(Xml(RelativePath)), &xmlXPathFreeCompExpr);
        std::size_t found = 0;
        for (xmlNode* node = xmlDocGetRootElement(m_document.get())->children; node != nullptr; node = node->next) {
            // Count returns all matches, so the sum equals the number of records when each has one
            // price.
            found += node->type == XML_ELEMENT_NODE ? Count(node, *compiled) : 0;
        }
        return found;
    }

    void Save(const std::string& path) override { xmlSaveFileEnc(path.c_str(), m_document.get(), "UTF-8"); }

private:
    std::size_t Count(xmlNode* from, xmlXPathCompExpr& expression) {
        if (!m_context) {
            m_context.reset(xmlXPathNewContext(m_document.get()));
        }
        // Set before every evaluation, because the context is reused and still points at the
        // previous node.
        m_context->node = from;
        xmlXPathObject* const result = xmlXPathCompiledEval(&expression, m_context.get());
        // The macro gives 0 for a null node set, which is how an empty result may arrive. The
        // count must be read before the result is freed.
        const std::size_t count = xmlXPathNodeSetGetLength(result->nodesetval);
        xmlXPathFreeObject(result);
        return count;
    }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_document;
    // Declared after the document so that it is destroyed first, as it refers to the document.
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> m_context{nullptr, &xmlXPathFreeContext};
};

class Libxml2Library : public Library {
public:
    std::string Name() const override { return "libxml2"; }

    std::unique_ptr<Tree> Parse(std::string& text) override {
        // With no options, white space between elements stays in the tree. The size must fit an
        // int.
        return std::make_unique<Libxml2Tree>(
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0));
    }

    std::unique_ptr<Tree> Load(const std::string& path) override {
        return std::make_unique<Libxml2Tree>(xmlReadFile(path.c_str(), nullptr, 0));
    }

    std::unique_ptr<Tree> Build(std::size_t count) override {
        xmlDoc* const document = xmlNewDoc(Xml("1.0"));
        xmlNode* const root = xmlNewDocNode(document, nullptr, Xml("items"), nullptr);
        // Attaches the root to the document, so that xmlFreeDoc frees the elements as well.
        xmlDocSetRootElement(document, root);
        for (std::size_t i = 0; i < count; ++i) {
            xmlSetProp(xmlNewTextChild(root, nullptr, Xml("item"), Xml("some text")), Xml("kind"), Xml("common"));
        }
        return std::make_unique<Libxml2Tree>(document);
    }
};

}  // namespace

// Also used by the benchmark to read back the files that the other libraries save.
Library& Libxml2() {
    static Libxml2Library library;
    return library;
}
