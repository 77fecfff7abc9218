/*
 * Runs XPath selections on parsed and hand-built trees and compares the result as text, with the
 * nodes joined by "|" in the order in which they come. Expressions are judged from a context node,
 * which may be a document, an element, an attribute or a fragment. The tests also pin down what
 * surrounds a selection: prefixes are set on the document beforehand and hold until they are set
 * again, a tree taken out of its document no longer sees it, and a list by tag name outlives
 * changes to the tree.
 */
#include "tests/platform/xml/Engine.h"

namespace Engine {
namespace {

HRESULT SetPrefixes(const Document& document, std::string_view declarations) {
    return document->setProperty(Wide("SelectionNamespaces").Get(), Text(declarations));
}

TEST(Selection, NodesComeInDocumentOrderAndTheFirstIsTheFirst) {
    const Document document = Parsed(
        "<?xml version='1.0'?><!DOCTYPE r><!--c--><r xmlns:p='urn:p' x='1'><b><i>1</i><!--d--></b>2<i y='2'/>3</r>",
        AllowDtd);
    // The word "failed" stands for a refused expression and an empty text for one that selects
    // nothing. As count(//i) yields a number and not nodes, it is refused although it is sound
    // XPath. The preceding axis runs backwards, yet its nodes too must come in document order.
    const std::pair<const char*, std::string> cases[] = {
        {"//i", "<i>1</i>|<i y=\"2\"/>"},
        {"r/i", "<i y=\"2\"/>"},
        {"//text() | //i", "<i>1</i>|1|2|<i y=\"2\"/>|3"},
        {"r//node()[not(self::b)]", "<i>1</i>|1|<!--d-->|2|<i y=\"2\"/>|3"},
        {"r/text() | r/b/i", "<i>1</i>|2|3"},
        {"//@* | //comment()", "<!--c-->|x=\"1\"|<!--d-->|y=\"2\""},
        {"r/i/preceding::node()[not(self::*)]", "<!--c-->|1|<!--d-->|2"},
        {"r/b/namespace::p", "xmlns:p=\"urn:p\""},
        {"//processing-instruction()", ""},
        {"count(//i)", "failed"},
        {"//i[", "failed"},
        {"//q:i", "failed"},
        {"nonsense()", "failed"},
        {"", "failed"},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(SelectAll(document, expression), expected) << expression;
        // The first node is the text before the first bar, or all of it where there is none:
        // "<i>1</i>|1|2" gives "<i>1</i>". XmlOf gives "nothing" when no node was selected.
        const std::string first =
            expected.empty() || expected == "failed" ? "nothing" : expected.substr(0, expected.find('|'));
        EXPECT_EQ(XmlOf(Select(document, expression)), first) << expression;
    }
}

TEST(Selection, ANameAloneSelectsTheChildrenOfThatNameInNoNamespace) {
    const Document document = Parsed(
        "<!DOCTYPE r [<!ENTITY e '<a>in entity</a>'>]><r xmlns:p='urn:p' a='@'><a>1</a><p:a/><a xmlns='urn:d'/><?a?>"
        "<!--a--><b><a>deep</a></b>&e;<a-b.c/><a>2</a></r>",
        AllowDtd);
    const Node root = Select(document, "/r"),
               fragment = AsNode(Get<IXMLDOMDocumentFragment>(document, &IXMLDOMDocument::createDocumentFragment));
    // A fragment is a context with children but without a root element. Only the first of these
    // two is in no namespace.
    Insert(fragment, document.MakeElement("a"));
    Insert(fragment, document.MakeElement("p:a", "urn:p"));
    // From the root, the name "a" must find the child that the entity brings in, but not p:a, the
    // one in a default namespace, the deeper one, or the attribute, comment and processing
    // instruction of that name.
    const struct {
        Node context;
        std::string name, expected;
    } cases[] = {
        {document, "r", XmlOf(root)},
        {root, "a", "<a>1</a>|<a>in entity</a>|<a>2</a>"},
        {root, "a-b.c", "<a-b.c/>"},
        {root, "A", ""},
        {Select(root, "b"), "a", "<a>deep</a>"},
        {Select(root, "comment()"), "a", ""},
        {Select(root, "@a"), "a", ""},
        {Select(root, "a/text()"), "a", ""},
        {fragment, "a", "<a/>"},
    };
    for (const auto& [context, name, expected] : cases) {
        EXPECT_EQ(SelectAll(context, name), expected) << name;
        EXPECT_EQ(SelectAll(context, "child::" + name), expected) << name;
        // The bare name, the child axis and its first match mean the same in XPath, so all three
        // spellings must agree.
        EXPECT_EQ(XmlOf(Select(context, name)), XmlOf(Select(context, "child::" + name + "[1]"))) << name;
    }
}

TEST(Selection, PrefixesAreTheSelectorsOwnAndCanBeRebound) {
    const Document document = Parsed("<r><a xmlns='urn:1'/><a xmlns=\"urn:'2&amp;\"/></r>");
    ASSERT_EQ(SetPrefixes(document, "xmlns:p='urn:1'"), S_OK);
    EXPECT_EQ(SelectAll(document, "//p:a"), "<a xmlns=\"urn:1\"/>");
    // Binds the same prefix anew. The bare & would be an error in XML but is taken literally here,
    // and the default declaration is accepted without effect on the selection below.
    ASSERT_EQ(SetPrefixes(document, " xmlns='ignored' xmlns:p = \"urn:'2&\" "), S_OK);
    // A refused setting must leave the earlier one in force, which the next line shows.
    EXPECT_TRUE(FAILED(SetPrefixes(document, "xmlns:p='urn:1' oops")));
    EXPECT_EQ(XmlOf(Select(document, "//p:*")), "<a xmlns=\"urn:'2&amp;\"/>");
}

TEST(Selection, ADetachedTreeIsAWorldOfItsOwn) {
    const Document document = Parsed("<r><a x='1'><b/></a><b>left</b></r>");
    const Node a = Select(document, "//a"), attribute = document.MakeAttribute("y", "", "2");
    Remove(Select(document, "/r"), a);
    // The element taken out is now the top of its tree, so //b finds its child and not the one
    // left in the document. Attributes come before children in document order.
    EXPECT_EQ(SelectAll(Select(a, "b"), "//b | ../@x"), "x=\"1\"|<b/>");
    EXPECT_EQ(SelectAll(a, ".. | following::* | preceding::*"), "");
    EXPECT_EQ(SelectAll(attribute, ". | //*"), "y=\"2\"");
    EXPECT_EQ(SelectAll(attribute, ".. | ancestor::node() | following::node() | preceding::node()"), "");

    const Node fragment = AsNode(Get<IXMLDOMDocumentFragment>(document, &IXMLDOMDocument::createDocumentFragment));
    Insert(fragment, a);
    Insert(fragment, document.MakeElement("b"));
    // The [1] counts within each parent, so the b inside the first element and the b directly in
    // the fragment are both first.
    EXPECT_EQ(SelectAll(fragment, ".//b[1]"), "<b/>|<b/>");
    EXPECT_EQ(NameOf(Select(a, "..")), "#document-fragment");
    EXPECT_EQ(NameOf(Get(a, &IXMLDOMNode::get_parentNode)), "#document-fragment");
}

TEST(Selection, ATagNameListIsASnapshotOfTheDescendants) {
    const Document document = Parsed("<a xmlns:p='urn:p'><a><p:a/></a></a>");
    const Element root = Get<IXMLDOMElement>(document, &IXMLDOMDocument::get_documentElement);
    const List all = Get<IXMLDOMNodeList>(root, &IXMLDOMElement::getElementsByTagName, Wide("*").Get());
    EXPECT_EQ(Listed(Get<IXMLDOMNodeList>(document, &IXMLDOMDocument::getElementsByTagName, Wide("p:a").Get())),
              "<p:a xmlns:p=\"urn:p\"/>");
    // Empties the inner element, which takes p:a out of the tree. The list keeps both nodes: the
    // first shows its new content, the second stands alone with its own namespace declaration.
    Select(document, "/a/a")->put_text(nullptr);
    EXPECT_EQ(Listed(all), "<a/>|<p:a xmlns:p=\"urn:p\"/>");
    EXPECT_FALSE(Get(all, &IXMLDOMNodeList::get_item, -1));
}

}  // namespace
}  // namespace Engine
