// Xerces-C evaluates only a subset of XPath that has no predicates, so it takes no part in the selections.

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "Library.h"

namespace {

using namespace xercesc;

// Xerces DOM objects are given back with release(), not delete, so owning pointers here need this
// deleter.
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        object->release();
    }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Releaser>;

DOMImplementation& Implementation() {
    return *DOMImplementation::getImplementation();
}

class XercesTree : public Tree {
public:
    explicit XercesTree(DOMDocument* document) : m_document(document) {}

    std::size_t Walk() override {
        return WalkBelow(
            static_cast<DOMNode*>(m_document.get()),
            [](DOMNode* node) {
                // Other nodes have names too, such as #text, which would add 5 each.
                return node->getNodeType() == DOMNode::ELEMENT_NODE ? XMLString::stringLen(node->getNodeName()) : 0;
            },
            [](DOMNode* node) { return node->getFirstChild(); }, [](DOMNode* node) { return node->getNextSibling(); });
    }

    std::size_t TextLength() override {
        std::size_t length = 0;
        for (DOMNode* node = m_document->getDocumentElement()->getFirstChild(); node != nullptr;
             node = node->getNextSibling()) {
            // Takes in text at any depth, and counts UTF-16 units: Größe is 5 here but 7 bytes in
            // UTF-8.
            length += XMLString::stringLen(node->getTextContent());
        }
        return length;
    }

    void Save(const std::string& path) override {
        LocalFileFormatTarget file(path.c_str());
        const Owned<DOMLSOutput> output(Implementation().createLSOutput());
        output->setByteStream(&file);
        // The serializer is released at the end of this statement; the output goes before the file
        // target it points to, as locals die in reverse order.
        Owned<DOMLSSerializer>(Implementation().createLSSerializer())->write(m_document.get(), output.get());
    }

private:
    Owned<DOMDocument> m_document;
};

class XercesLibrary : public Library {
public:
    // Xerces must be initialized before any other use; the first call of Xerces() does it, and
    // trees are made only through that library.
    XercesLibrary() { XMLPlatformUtils::Initialize(); }

    std::string Name() const override { return "Xerces-C"; }

    std::unique_ptr<Tree> Parse(std::string& text) override {
        // The source reads the caller's bytes without copying them; "memory" serves as the
        // document's system id.
        return Read(MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "memory"));
    }

    std::unique_ptr<Tree> Load(const std::string& path) override { return Read(path.c_str()); }

    std::unique_ptr<Tree> Build(std::size_t count) override {
        DOMDocument* const document = Implementation().createDocument(nullptr, u"items", nullptr);
        DOMElement* const root = document->getDocumentElement();
        for (std::size_t i = 0; i < count; ++i) {
            DOMElement* const item = document->createElement(u"item");
            item->setAttribute(u"kind", u"common");
            // The document owns the nodes it creates, so none of these pointers is released by
            // itself.
            item->appendChild(document->createTextNode(u"some text"));
            root->appendChild(item);
        }
        return std::make_unique<XercesTree>(document);
    }

private:
    // A template, as parse has overloads for an input source and for a path.
    template <typename Source>
    static std::unique_ptr<Tree> Read(const Source& source) {
        XercesDOMParser parser;
        parser.setDoNamespaces(true);
        parser.parse(source);
        // Takes the document from the parser, which would otherwise destroy it on leaving.
        return std::make_unique<XercesTree>(parser.adoptDocument());
    }
};

}  // namespace

Library& Xerces() {
    static XercesLibrary library;
    return library;
}
