// Takes the input as a program of edits on a few held nodes. A refused edit must change nothing, and every document
// must be written as XML that can be read.
#include <array>

#include "fuzz/Documents.h"

using namespace DOM;

namespace {

using Node = RefPointer<ImpNode>;

// Bounds the time for one input; bytes left after the last step are ignored.
constexpr std::size_t MaxSteps = 100;
constexpr std::size_t MaxCopiedLength = 2000;  // or copies of copies would grow without bound

// In the second sample `a` is declared as an ID, so that id('t') among the paths has an element to
// find.
constexpr std::array Samples{
    "<r xmlns='urn:a' xmlns:p='urn:b' p:a='1'> <p:e a='2'>t<![CDATA[c]]></p:e><e xmlns=''/><!--c--><?i d?></r>",
    "<?xml version='1.0'?>\n<!DOCTYPE r [<!ENTITY t 'text'><!NOTATION n SYSTEM 'n'>"
    "<!ATTLIST e a ID #IMPLIED b CDATA 'default'>]>\n<r><e a='t'>&t;</e><e/></r>",
    "<r/>"};

// A name without a namespace has no prefix here, and an entity is a built-in one: others are written undeclared.
constexpr std::array Names{L"a", L"b", L"e", L"é", L"xml", L"xmlns", L"xmlns:p", L"xmlns:xml", L"xml:space", L"1", L""};
constexpr std::array QualifiedNames{L"a", L"e", L"p:a", L"p:e", L"q:a", L"xml:a", L"xmlns", L"xmlns:p", L"p:q:a"};
constexpr std::array Namespaces{
    L"", L"urn:a", L"urn:b", L"a b\"&", L"http://www.w3.org/XML/1998/namespace", L"http://www.w3.org/2000/xmlns/"};
// Several of these are harmless alone but form a delimiter when edits join them: "]]" and ">" end
// a CDATA section, two "-" are forbidden in a comment, and "?" and ">" end a processing
// instruction. "\xD83D" is half of a surrogate pair.
constexpr std::array Texts{L"",
                           L"t",
                           L" ",
                           L"\r\n\t",
                           L"]]",
                           L">",
                           L"-",
                           L"?",
                           L"<&\"'",
                           L"😀",
                           L"\xD83D",
                           L"\x01",
                           L"urn:a",
                           L"urn:b",
                           L"preserve",
                           L"version='1.0'",
                           L"version='1.0' encoding='UTF-16'"};
constexpr std::array Paths{L"/",
                           L"..",
                           L"//*",
                           L"//@*",
                           L"//text()",
                           L"//p:*",
                           L"id('t')",
                           L"namespace::*",
                           L"preceding::node()",
                           L"following::node()",
                           L"ancestor-or-self::node()[last()]",
                           L".//node() | @*",
                           L"//*[. = 't' or lang('en')]"};

class Program {
public:
    // Keeps only a view, so the caller's bytes must outlive the program.
    explicit Program(std::string_view input) : m_input(input) {}

    void Run() {
        // Fills every slot before the first step. Later only non-empty results are stored, so a
        // held node is never null and the steps need not test for it.
        for (Node& node : m_held) {
            node = Sample();
        }
        // A step that runs out of bytes midway still finishes, because TakeByte then gives 0 and
        // each remaining choice falls on the first option.
        for (std::size_t step = 0; step < MaxSteps && !m_input.empty(); ++step) {
            Step();
        }
        for (const Node& node : m_held) {
            // A document without a root element is skipped, since edits may remove the root and
            // XML without one is not well formed.
            if (const RefPointer<ImpDocument> document = DocumentOf(node); document->getDocumentElement()) {
                ReadBack(XmlOf(*document));
            }
        }
    }

private:
    // Returns a reference into the array, so that a pick from the held nodes can also be assigned
    // to. With four nodes, byte 6 picks index 2.
    template <typename Choices>
    auto Pick(Choices& choices) -> decltype(choices[0]) {
        return choices[TakeByte(m_input) % choices.size()];
    }

    // Gives 0 to limit - 1; the limit must be positive.
    int Number(int limit) { return static_cast<int>(TakeByte(m_input)) % limit; }

    static RefPointer<ImpDocument> DocumentOf(const Node& node) {
        // In the DOM a document has no owner document, so it has to stand for itself.
        return node->getNodeType() == DOCUMENT_NODE ? RefPointer<ImpDocument>(node) : node->getOwnerDocument();
    }

    Node Sample() {
        const RefPointer<ImpDocument> document = NewDocument();
        Expect(Parse(*document, Pick(Samples)), "the sample is accepted");
        return document;
    }

    /// The result of a step takes the place of a held node, which is how nodes are released in any order.
    void Step() {
        const Node node = Pick(m_held);
        const Node other = Pick(m_held);
        // Includes the whole document of the first node, so that a change outside the two chosen
        // nodes is noticed too. Each call writes the XML afresh, which lets the same lambda serve
        // before and after the edit.
        const auto xml = [&] { return XmlOf(*node) + XmlOf(*other) + XmlOf(*DocumentOf(node)); };
        const std::string before = xml();
        Node result;
        try {
            switch (Number(6)) {
            case 0: result = Create(*DocumentOf(node)); break;
            case 1: result = Navigate(node); break;
            case 2: result = EditTree(node, other); break;
            case 3: result = EditAttributes(node, other); break;
            case 4: result = EditData(node); break;
            // The size is that of all three XML texts together. From the limit on, a fresh sample
            // is taken instead of a clone, which also brings small documents back into play.
            default: result = before.size() < MaxCopiedLength ? node->cloneNode(Number(2) != 0) : Sample();
            }
        } catch (const IDOMException&) {
            // Refused, as when the result is empty.
        }
        // An empty result means that nothing was done, whether the edit was refused, did not apply
        // or found no node. An edit that changes the XML must therefore return a node, or the
        // check below would abort.
        if (result) {
            Pick(m_held) = result;
        } else {
            Expect(xml() == before, "a refused edit changes nothing: " + before);
        }
    }

    Node Create(ImpDocument& document) {
        const wchar_t* const name = Pick(Names);
        const wchar_t* const text = Pick(Texts);
        const wchar_t* const space = Pick(Namespaces);
        // An empty namespace reuses the plain name and takes no further byte, which keeps prefixes
        // out of names that have no namespace.
        const wchar_t* const qualified = *space != L'\0' ? Pick(QualifiedNames) : name;
        switch (Number(10)) {
        case 0: return document.createElement(name);
        case 1: return document.createElementNS(space, qualified);
        case 2: return document.createAttribute(name);
        case 3: return document.createAttributeNS(space, qualified);
        case 4: return document.createTextNode(text);
        case 5: return document.createCDATASection(text);
        case 6: return document.createComment(text);
        case 7: return document.createProcessingInstruction(name, text);
        case 8: return document.createEntityReference(L"amp");
        default: return document.createDocumentFragment();
        }
    }

    template <typename List>
    Node ItemOf(const RefPointer<List>& list) {
        // The index may equal the length, so a list of three is asked for 0 to 3 and the position
        // past the end is tried as well. The added one also keeps the limit above zero for an
        // empty list.
        return list ? list->item(Number(list->getLength() + 1)) : nullptr;
    }

    Node Navigate(const Node& node) {
        // The conversion gives an empty pointer for other kinds of node, and only a document type
        // uses up a byte for the second condition.
        if (const RefPointer<ImpDocumentType> doctype = node; doctype && Number(2) != 0) {
            return ItemOf(Number(2) != 0 ? doctype->getEntities() : doctype->getNotations());
        }
        switch (Number(7)) {
        case 0: return node->getParentNode();
        case 1: return node->getPreviousSibling();
        case 2: return node->getNextSibling();
        case 3: return ItemOf(node->getChildNodes());
        case 4: return ItemOf(node->getAttributes());
        case 5: return ItemOf(node->selectNodes(Pick(Paths)));
        default: return node->selectSingleNode(Pick(Paths));
        }
    }

    Node EditTree(const Node& parent, const Node& newcomer) {
        // A held node is often no child of this parent, which provokes refusals; the other branch
        // gives a real child, or null past the end. With null, insertBefore appends.
        const Node child = Number(2) != 0 ? Pick(m_held) : ItemOf(parent->getChildNodes());
        switch (Number(4)) {
        case 0: return parent->appendChild(newcomer);
        case 1: return parent->insertBefore(newcomer, child);
        case 2: return parent->replaceChild(newcomer, child);
        default: return parent->removeChild(child);
        }
    }

    Node EditAttributes(const Node& node, const Node& attribute) {
        const RefPointer<ImpElement> element = node;
        // Attributes can be edited on elements only; for other nodes the empty result makes Step
        // check that nothing changed.
        if (!element) {
            return nullptr;
        }
        const wchar_t* const name = Pick(Names);
        switch (Number(6)) {
        case 0: element->setAttribute(name, Pick(Texts)); break;
        case 1: element->removeAttribute(name); break;
        case 2: element->setAttributeNode(attribute); break;
        case 3: return element->removeAttributeNode(attribute);
        case 4: return element->getAttributes()->setNamedItem(attribute);
        default: return element->getAttributes()->removeNamedItemNS(Pick(Namespaces), name);
        }
        // The first three cases change the element in place, so it is returned to mark the edit as
        // done.
        return node;
    }

    Node EditData(const Node& node) {
        const RefPointer<ImpCharacterData> data = node;
        const RefPointer<ImpText> text = node;
        // Both numbers run from -1 to 3, which covers negative values and, for a text as short as
        // "t", positions beyond its end.
        const int offset = Number(5) - 1;
        const int count = Number(5) - 1;
        // The limit guards the pointers: 0 and 1 work on any node, 2 to 4 need character data, and
        // 5, the split, is reached only when `text` is set.
        switch (Number(text ? 6 : data ? 5 : 2)) {
        case 0: node->setNodeValue(Pick(Texts)); break;
        case 1: node->setText(Pick(Texts)); break;
        case 2: data->insertData(offset, Pick(Texts)); break;
        case 3: data->deleteData(offset, count); break;
        case 4: data->replaceData(offset, count, Pick(Texts)); break;
        default: return text->splitText(offset);
        }
        return node;
    }

    // Shrinks from the front with each choice, so the order of the calls decides what a given
    // input means.
    std::string_view m_input;
    std::array<Node, 4> m_held;
};

}  // namespace

void Try(std::string_view input) {
    Program(input).Run();
}
