/*
 * Edits XML documents through the DOM interfaces and checks the result mostly by writing the tree
 * out as text. The helpers of the Engine namespace parse, select and change nodes and return the
 * HRESULT or the node, so that refusals can be compared as well. The tests cover forbidden edits,
 * white space that the parser hides, namespace declarations added on output, offsets in UTF-16
 * units and lookup by ID. Two tests use very long or very deep trees, where a slow or recursive
 * method would show.
 */
#include <functional>

#include "tests/platform/xml/Engine.h"

namespace Engine {
namespace {

TEST(Editing, WhatTheDomOrXmlForbidsFailsAndChangesNothing) {
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE r><r xmlns:p=\"urn:p\"><p:a x=\"1\"><b/></p:a>😀<![CDATA[s]]><!--c-->"
        "<?pi d?></r>";
    const Document document = Parsed(xml, AllowDtd);
    const Node root = Select(document, "/r"), a = Select(root, "*"), b = Select(a, "b"), x = Select(a, "@x");
    const Node declaration = Get(document, &IXMLDOMNode::get_firstChild);
    const Node doctype = Get(declaration, &IXMLDOMNode::get_nextSibling);
    const Node comment = Select(root, "comment()");
    const auto text = Select(root, "text()").As<IXMLDOMText>();
    // Text and CDATA stay separate nodes for a query, so the second text of the root is the
    // section.
    const auto section = Select(root, "text()[2]").As<IXMLDOMCDATASection>();
    const auto fragment = AsNode(Get<IXMLDOMDocumentFragment>(document, &IXMLDOMDocument::createDocumentFragment));
    // A document may hold the instruction but not the text behind it. Inserting the fragment must
    // therefore fail as a whole, before the instruction has moved.
    Insert(fragment, document.MakeInstruction("fine", ""));
    Insert(fragment, document.MakeText("not in a document"));

    // The calls run while the array is being filled, one after the other on the same tree. The
    // text node holds one character of two UTF-16 units, which is why offset 3 lies beyond its
    // data and a count or split of 1 would cut the pair.
    const std::pair<const char*, HRESULT> attempts[] = {
        {"cycle", Insert(b, a)},
        {"itself", Insert(b, b)},
        {"second root", Insert(document, b)},
        {"text in a document", Insert(document, fragment)},
        {"before the declaration", Insert(document, comment, declaration)},
        {"second declaration", Insert(document, document.MakeInstruction("xml", "version='1.0'"), declaration)},
        {"declaration in an element", Insert(root, declaration)},
        {"doctype behind the root", Insert(document, doctype)},
        {"attribute as a child", Insert(root, x)},
        {"element in an attribute", Insert(x, b)},
        {"child of a text", Insert(AsNode(text), b)},
        {"document as a child", Insert(b, Document())},
        {"foreign reference", Insert(root, comment, b)},
        {"attribute as a reference", Insert(a, comment, x)},
        {"removing a grandchild", Remove(root, b)},
        {"removing an attribute as a child", Remove(a, x)},
        {"replacing by an ancestor", Replace(a, root, b)},
        {"attribute in use", AttachAttribute(b, x)},
        {"element as an attribute", AttachAttribute(a, b)},
        {"bad attribute name", SetAttribute(a, "1x", "")},
        {"control character", SetAttribute(a, "x", "\x01")},
        {"contradicting declaration", SetAttribute(a, "xmlns:p", "urn:other")},
        {"default moving its element", SetAttribute(b, "xmlns", "urn:d")},
        {"empty binding", SetAttribute(root, "xmlns:p", "")},
        {"reserved prefix", SetAttribute(root, "xmlns:xml", "urn:x")},
        {"declared xml prefix", SetAttribute(root, "xmlns:xml", "http://www.w3.org/XML/1998/namespace")},
        {"declared xml prefix as a node",
         AttachAttribute(root, document.MakeAttribute("xmlns:xml", "http://www.w3.org/2000/xmlns/",
                                                      "http://www.w3.org/XML/1998/namespace"))},
        {"-- in a comment", comment.As<IXMLDOMComment>()->appendData(Wide("--x").Get())},
        {"- ending a comment", comment->put_text(Wide("x-").Get())},
        {"?> in an instruction", Select(root, "processing-instruction()")->put_nodeValue(Text("?>"))},
        {"carriage return in CDATA", section->appendData(Wide("\r").Get())},
        {"carriage return inserted in CDATA", section->insertData(0, Wide("\r\n").Get())},
        {"carriage return replacing CDATA", section->replaceData(0, 1, Wide("a\rb").Get())},
        {"CDATA value with a carriage return", AsNode(section)->put_nodeValue(Text("\r"))},
        {"CDATA text with a carriage return", section->put_text(Wide("\r").Get())},
        {"bad declaration", declaration->put_nodeValue(Text("encoding='UTF-8'"))},
        {"offset beyond the data", text->insertData(3, Wide("x").Get())},
        {"negative count", text->deleteData(0, -1)},
        {"half a pair left", text->deleteData(0, 1)},
        {"split inside a pair", text->splitText(1, ComPtr<IXMLDOMText>().Receive())},
        {"text of a document", document->put_text(Wide("x").Get())},
    };
    for (const auto& [what, result] : attempts) {
        EXPECT_TRUE(FAILED(result)) << what;
    }
    // One comparison after all attempts is enough, because a trace left by any of them would show
    // up here.
    EXPECT_EQ(XmlOf(document), xml);
    EXPECT_EQ(XmlOf(fragment), "<?fine?>not in a document");

    // Each name breaks the rules in its own way: empty, with a blank, starting with a digit, with
    // a misplaced or second colon, with the reserved prefix xmlns, or with a forbidden character.
    for (const char* name : {"", "a b", "1a", ":a", "a:", "a:b:c", "xmlns:a", "a>"}) {
        EXPECT_FALSE(document.MakeElement(name)) << name;
    }
    EXPECT_FALSE(document.MakeElement("xml:a", "urn:x"));
    // The target is reserved in any case, and a declaration has to be spelled in lower case.
    EXPECT_FALSE(document.MakeInstruction("XML", "version='1.0'"));
    // These bytes are U+FFFE, which is well-formed UTF-8 but not allowed in XML.
    EXPECT_FALSE(document.MakeText("\xEF\xBF\xBE"));
    // A section has no way to escape a carriage return, and a parser would read it back as a line
    // feed, so it is refused at the start.
    EXPECT_FALSE(Get<IXMLDOMCDATASection>(document, &IXMLDOMDocument::createCDATASection, Wide("a\rb").Get()));
}

// XML itself normalizes the blanks of every value that a DTD declares of another type than CDATA; a host relies on an
// edit that succeeds.
TEST(Editing, AValueOfADeclaredTypeIsSetAsGivenAndReadBackNormalized) {
    const std::string doctype = "<!DOCTYPE r [<!ATTLIST r i ID #IMPLIED t NMTOKENS #IMPLIED c CDATA #IMPLIED>]>";
    const Document document = Parsed(doctype + "<r/>", AllowDtd);
    const Node root = Select(document, "r");
    for (const char* name : {"i", "t", "c"}) {
        ASSERT_EQ(SetAttribute(root, name, name == std::string_view("i") ? "x " : " a  b"), S_OK) << name;
    }
    // The tree keeps the blank that was set; normalization happens when the text is parsed again.
    EXPECT_EQ(ValueOf(Select(document, "r/@i")), "x ");
    const Document reread = Parsed(XmlOf(document), AllowDtd);
    // The type decides: the token list " a  b" shrinks to "a b", while the CDATA attribute keeps
    // all its blanks.
    EXPECT_EQ(XmlOf(reread), doctype + "<r i=\"x\" t=\"a b\" c=\" a  b\"/>");
}

TEST(Editing, HiddenWhiteSpaceStaysWhereItStood) {
    // The third argument of Insert is the node to insert before; without it the node goes to the
    // end.
    const std::function<void(const Document&)> edits[] = {
        [](const Document& d) { Remove(Select(d, "/r"), Select(d, "//a")); },
        [](const Document& d) { Insert(Select(d, "/r"), Select(d, "//a")); },
        [](const Document& d) { Insert(Select(d, "/r"), Select(d, "//c"), Select(d, "//a")); },
        [](const Document& d) { Replace(Select(d, "/r"), d.MakeElement("n"), Select(d, "//b")); },
        [](const Document& d) { Select(d, "//b")->put_text(Wide("t").Get()); },
    };
    const std::string xml = "\n<r>\n <a/>\n\t<b>\n  <c/>\n\t</b>\n</r>\n";
    for (const auto& edit : edits) {
        // The same edit runs on a tree that hides white space and on one that has it as nodes.
        // Equal output shows that the hidden blanks kept their places.
        const Document hidden = Parsed(xml), preserved = Parsed(xml, Preserve);
        edit(hidden);
        edit(preserved);
        // Guards against an edit that did nothing, for which the comparison below would hold as
        // well.
        EXPECT_NE(XmlOf(hidden), xml);
        EXPECT_EQ(XmlOf(hidden), XmlOf(preserved));
    }

    const Document document = Parsed("\n<r/>");
    // The declaration has to come before the hidden line break, since nothing may precede it in a
    // document.
    Insert(document, document.MakeInstruction("xml", "version=\"1.0\""), Select(document, "/r"));
    EXPECT_EQ(XmlOf(document), "<?xml version=\"1.0\"?>\n<r/>");
    // The query sees neither the declaration nor the line break.
    EXPECT_EQ(SelectAll(document, "/node()"), "<r/>");
}

TEST(Editing, DeclarationsAreAddedOnOutputAndNeverTwice) {
    const Document document = Parsed("<r xmlns='urn:d' xmlns:p='urn:p'><p:a p:x='1'/></r>");
    const Node root = Select(document, "/*"), a = Select(root, "*");
    // Has no namespace, so it needs an empty xmlns on output, or it would fall under the default
    // of the root.
    Insert(root, document.MakeElement("none"));
    Insert(root, document.MakeElement("same", "urn:d"));
    // The prefix is part of the name here and no namespace was given; it is written without a
    // further declaration, and the node reports an empty namespace below.
    Insert(root, document.MakeElement("p:loose"));
    const Node own = document.MakeElement("q:own", "urn:q");
    SetAttribute(own, "xmlns:q", "urn:q");
    // The prefix q is already bound on this element, so the attribute gets a new one, ns1. The
    // next attribute has no prefix and needs ns2, because a default namespace does not apply to
    // attributes. The prefix p is free on this element and can be bound anew.
    AttachAttribute(own, document.MakeAttribute("q:clash", "urn:other", "1"));
    AttachAttribute(own, document.MakeAttribute("bare", "urn:bare", "2"));
    AttachAttribute(own, document.MakeAttribute("p:rebound", "urn:new", "3"));
    Insert(root, own);
    EXPECT_EQ(XmlOf(root),
              "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:a p:x=\"1\"/><none xmlns=\"\"/><same/><p:loose/>"
              "<q:own xmlns:q=\"urn:q\" xmlns:ns1=\"urn:other\" ns1:clash=\"1\" xmlns:ns2=\"urn:bare\" ns2:bare=\"2\""
              " xmlns:p=\"urn:new\" p:rebound=\"3\"/></r>");
    EXPECT_EQ(GetText(Select(root, "*[4]"), &IXMLDOMNode::get_namespaceURI), "");

    const auto map = Get<IXMLDOMNamedNodeMap>(root, &IXMLDOMNode::get_attributes);
    const Node removed = Get(map, &IXMLDOMNamedNodeMap::removeQualifiedItem, Wide("p").Get(),
                             Wide("http://www.w3.org/2000/xmlns/").Get());
    EXPECT_EQ(XmlOf(removed), "xmlns:p=\"urn:p\"");
    EXPECT_EQ(XmlOf(Get(map, &IXMLDOMNamedNodeMap::get_item, 0)), "xmlns=\"urn:d\"");
    // The map follows the element: once the declaration is removed, one attribute is left.
    EXPECT_FALSE(Get(map, &IXMLDOMNamedNodeMap::get_item, 1));
    // The element keeps its namespace without the root's declaration, and the output supplies a
    // new one.
    EXPECT_EQ(XmlOf(a), "<p:a xmlns:p=\"urn:p\" p:x=\"1\"/>");
}

TEST(Editing, DataIsAddressedInUtf16Units) {
    const Document document = Parsed("<r><![CDATA[a😀b]]><e/></r>");
    const auto section = Select(document, "/r/text()").As<IXMLDOMCDATASection>();
    LONG length = 0;
    section->get_length(&length);
    // The emoji takes two units, so "a😀b" has four.
    EXPECT_EQ(length, 4);
    EXPECT_EQ(GetText(section, &IXMLDOMCharacterData::substringData, 1, 99), "😀b");
    // A count beyond the end is cut to what is there, so just the "b" at offset 3 is replaced.
    EXPECT_EQ(section->replaceData(3, 99, Wide("]]>").Get()), S_OK);
    // The text "]]>" would end a section, so it is written as two sections that divide it. Parsing
    // them again gives the text back whole.
    EXPECT_EQ(XmlOf(AsNode(Get<IXMLDOMText>(section, &IXMLDOMText::splitText, 3))), "<![CDATA[]]]]><![CDATA[>]]>");
    EXPECT_EQ(TextOf(Parsed(XmlOf(document), Preserve)), "a😀]]>");
    // The split has put a new section behind the old one, which moves the element to index 2.
    EXPECT_EQ(NameOf(Get(Children(Select(document, "/r")), &IXMLDOMNodeList::get_item, 2)), "e");
}

TEST(Editing, AnIdIsFoundOnlyWhileItsElementIsInTheTree) {
    const Document document = Parsed("<!DOCTYPE r [<!ATTLIST a k ID #IMPLIED>]><r><a k='x'/><b k='y'/></r>", AllowDtd);
    const auto find = [&](const char* id) {
        return NameOf(Get(document, &IXMLDOMDocument::nodeFromID, Wide(id).Get()));
    };
    const Node root = Select(document, "/r");
    Node a = Select(root, "a");
    // Here find gives "nothing" for an ID without an element. The attribute k is declared as an ID
    // for a alone, so the value "y" on b does not count.
    EXPECT_EQ(find("x") + find("y"), "anothing");
    Remove(root, a);
    EXPECT_EQ(find("x"), "nothing");
    // The ID changes while the element is outside the tree; inserting it must enter the new value
    // and not the old one.
    SetAttribute(a, "k", "z");
    Insert(root, a);
    EXPECT_EQ(find("x") + find("z"), "nothinga");
    EXPECT_EQ(SelectAll(root, "id('z')"), "<a k=\"z\"/>");
    Remove(root, a);
    // Gives up the test's own reference to the removed element, after which a lookup must not come
    // upon it.
    a = {};
    EXPECT_EQ(find("z") + SelectAll(root, "id ('z')"), "nothing");
}

TEST(Editing, LoopsOverALargeListStayLinearWhileItIsEdited) {
    constexpr LONG Count = 200000;
    const Document document = Parsed("<r>" + Repeated("\n <a/>", Count) + "</r>");
    const Node root = Select(document, "r");
    // The list is live and kept across all edits, so each edit affects what the next get_item has
    // to find.
    const List children = Children(root);
    // Any of these would take minutes if a step cost as much as the list is long.
    for (LONG i = Count - 1; i >= 0; i -= 2) {
        // Going backwards keeps the lower indexes valid. Every second element is removed, which
        // leaves 100000.
        ASSERT_EQ(Remove(root, Get(children, &IXMLDOMNodeList::get_item, i)), S_OK);
    }
    LONG length = 0;
    // The length is asked for again in each step, right after an edit, so it has to be cheap as
    // well.
    for (LONG i = 0; children->get_length(&length) == S_OK && i < length; ++i) {
        ASSERT_EQ(Replace(root, document.MakeElement("b"), Get(children, &IXMLDOMNodeList::get_item, i)), S_OK);
        // A query after each replacement shows that edits do not make the next search start from
        // nothing.
        ASSERT_TRUE(Select(root, "b"));
    }
    EXPECT_EQ(length, Count / 2);
    EXPECT_FALSE(Select(root, "a"));
}

TEST(Editing, ATreeOfAnyDepthCanBeClonedWrittenSearchedAndFreed) {
    // At this depth a method that calls itself for each level would exhaust the stack.
    constexpr std::size_t Depth = 200000;
    const Document document;
    // Starts at the document itself, so the first element becomes its root and each further one
    // the child of the last.
    Node deepest = document;
    for (std::size_t i = 0; i < Depth; ++i) {
        const Node next = document.MakeElement("a");
        ASSERT_EQ(Insert(deepest, next), S_OK);
        deepest = next;
    }
    deepest->put_text(Wide("x").Get());
    const Node copy = Get(document, &IXMLDOMNode::cloneNode, VARIANT_TRUE);
    EXPECT_TRUE(XmlOf(copy) == Repeated("<a>", Depth) + "x" + Repeated("</a>", Depth));
    EXPECT_EQ(TextOf(copy), "x");
    ASSERT_EQ(Insert(deepest, document.MakeElement("b")), S_OK);
    EXPECT_EQ(SelectAll(document, "//b") + XmlOf(Select(document, "a//b")), "<b/><b/>");
    // Moves the tree out of the copy into another document, a temporary that is given up at the
    // end of the statement.
    EXPECT_EQ(Insert(Document(), Select(copy, "a")), S_OK);
}

TEST(Editing, FeaturesAreKnownInAnyCase) {
    const auto implementation = Get<IXMLDOMImplementation>(Document(), &IXMLDOMDocument::get_implementation);
    const auto has = [&](const char* feature, const char* version) {
        // Starts as false, so a call that sets no answer counts as a no.
        VARIANT_BOOL answer = VARIANT_FALSE;
        implementation->hasFeature(Wide(feature).Get(), Wide(version).Get(), &answer);
        return answer == VARIANT_TRUE;
    };
    // An empty version asks for the feature in any version.
    EXPECT_TRUE(has("xml", "1.0") && has("Ms-Dom", ""));
    EXPECT_FALSE(has("XML", "2.0") || has("Events", ""));
}

}  // namespace
}  // namespace Engine
