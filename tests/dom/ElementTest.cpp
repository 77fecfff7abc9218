/*
 * Edits the attributes of parsed elements by name, by node and through the attribute map, then
 * checks the markup, the returned nodes and the error codes. Each test starts from a fresh Host,
 * where Given parses a text into the fixture's document and returns its root. The edits act on
 * that live tree, so Xml and maps fetched earlier show them at once. Some tests also save the
 * document and load it again, which shows that the edited tree is one the parser accepts.
 */
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

using ElementTest = Host;

TEST_F(ElementTest, EditsAttributesByName) {
    const auto root = Given("<r a='1' b='2'/>");
    root->setAttribute(L"c", L"<3>");
    root->removeAttribute(L"a");

    EXPECT_EQ(Get(root, &ImpElement::getTagName), L"r");
    EXPECT_EQ(Get(root, &ImpElement::getAttribute, L"c"), L"<3>");
    // A removed attribute reads as an empty string and raises no error, so hasAttribute is what
    // tells a missing attribute from an empty one.
    EXPECT_EQ(Get(root, &ImpElement::getAttribute, L"a"), L"");
    EXPECT_TRUE(root->hasAttribute(L"b") && root->hasNamedAttribute(L"b") && root->hasAttributes());
    EXPECT_FALSE(root->hasAttribute(L"a") || root->hasNamedAttribute(L"a"));
    EXPECT_FALSE(document->createElement(L"bare")->hasAttributes());
    EXPECT_EQ(FailureOf([&] { root->setAttribute(L"not a name", L""); }), InvalidAccess);
}

TEST_F(ElementTest, EditsAttributeNodes) {
    const auto root = Given("<r a='old'/>");
    const auto attribute = document->createAttribute(L"a");
    attribute->setValue(L"new");

    // The result is the node that lost its place, here the one with "old". When the name was free,
    // as for b below, the holder comes back empty.
    EXPECT_EQ(Get(root->setAttributeNode(attribute), &ImpAttr::getValue), L"old");
    EXPECT_FALSE(root->setAttributeNode(document->createAttribute(L"b")));
    EXPECT_EQ(Get(root->removeAttributeNode(root->getAttributeNode(L"b")), &ImpAttr::getName), L"b");
    EXPECT_FALSE(root->getAttributeNode(L"b"));
    EXPECT_TRUE(attribute->getSpecified());
    EXPECT_EQ(Xml(root), L"<r a=\"new\"/>");

    ExpectEachFails(InvalidAccess,
                    {[&] { root->setAttributeNode(nullptr); }, [&] { root->removeAttributeNode(nullptr); },
                     [&] { root->getAttributes()->setNamedItem(nullptr); },
                     [&] { root->getAttributes()->setNamedItem(document->createElement(L"e")); }});
}

TEST_F(ElementTest, EditsThroughItsAttributeMap) {
    const auto root = Given("<r xmlns:p='urn:p' p:a='1' a='2'/>");
    const auto map = root->getAttributes();
    // Namespace declarations count as attributes: xmlns:p, p:a and a make 3.
    EXPECT_EQ(map->getLength(), 3);
    // getNamedItem compares the whole name, so "a" does not find p:a. The NS form takes the
    // namespace and the local name, and there "a" means p:a.
    EXPECT_EQ(Get(map->getNamedItem(L"a"), &ImpAttr::getValue), L"2");
    EXPECT_EQ(Get(map->getNamedItemNS(L"urn:p", L"a"), &ImpAttr::getValue), L"1");
    EXPECT_TRUE(root->hasAttributeNS(L"urn:p", L"a"));

    EXPECT_EQ(Name(map->removeNamedItemNS(L"urn:p", L"a")), L"p:a");
    EXPECT_EQ(Name(map->removeNamedItem(L"a")), L"a");
    EXPECT_EQ(Name(map->setNamedItem(document->createAttribute(L"b"))), L"b");
    EXPECT_FALSE(root->hasAttributeNS(L"urn:p", L"a"));
    EXPECT_FALSE(map->getNamedItem(L"a"));
    // Two removals and one addition leave xmlns:p and b at indexes 0 and 1, so index 2 is past the
    // end and gives an empty holder.
    EXPECT_FALSE(map->item(2));
    EXPECT_EQ(Xml(root), L"<r xmlns:p=\"urn:p\" b=\"\"/>");
}

TEST_F(ElementTest, TakesNoMoreAttributesThanALoadWould) {
    constexpr int Most = 10'000;
    std::string tag = "<r xmlns:q='urn:q'";
    // The declaration of q is the first attribute and the loop adds a2 to a9999, which makes
    // 9,999. The attribute "last" then fills the element to exactly 10,000.
    for (int i = 2; i < Most; ++i) {
        tag += " a" + std::to_string(i) + "=''";
    }
    const auto root = Given(tag + "/>");
    const auto map = root->getAttributes();
    root->setAttribute(L"last", L"");
    ASSERT_EQ(map->getLength(), Most);

    const auto declaration = document->createAttributeNS(L"http://www.w3.org/2000/xmlns/", L"xmlns:p");
    declaration->setValue(L"urn:p");
    const std::pair<const char*, Action> ways[] = {
        {"setAttribute", [&] { root->setAttribute(L"extra", L""); }},
        {"setAttributeNode", [&] { root->setAttributeNode(document->createAttribute(L"extra")); }},
        {"setNamedItem", [&] { map->setNamedItem(document->createAttribute(L"extra")); }},
        {"a declaration", [&] { root->setAttribute(L"xmlns:p", L"urn:p"); }},
        {"a declaration's node", [&] { root->setAttributeNode(declaration); }},
    };
    for (const auto& [way, add] : ways) {
        // The 15 before the colon is InvalidAccess. The length is checked after each way, so an
        // attribute that was added before the error was thrown would show up.
        EXPECT_EQ(NoteOf(add), "15: A start tag has more than 10000 attributes.") << way;
        EXPECT_EQ(map->getLength(), Most) << way;
    }
    EXPECT_FALSE(root->hasAttribute(L"extra") || root->hasAttribute(L"xmlns:p"));

    // One that takes the place of another, or of one removed, is no more.
    root->setAttribute(L"a2", L"new");
    // A true result means that a node was displaced, so a3 was replaced and the count did not
    // grow. Removing "last" then makes room for "extra", and the total is 10,000 again when the
    // file is saved.
    EXPECT_TRUE(root->setAttributeNode(document->createAttribute(L"a3")));
    root->removeAttribute(L"last");
    root->setAttribute(L"extra", L"");
    EXPECT_TRUE(SaveAs("many.xml"));
    ASSERT_TRUE(document->load((folder / "many.xml").wstring(), false));
    EXPECT_EQ(Root()->getAttributes()->getLength(), Most);
    EXPECT_EQ(Get(Root(), &ImpElement::getAttribute, L"a2"), L"new");
}

TEST_F(ElementTest, ADeclarationCannotMoveItsOwnElementIntoAnotherNamespace) {
    const auto root = Given("<r xmlns:p='urn:p'><p:a/><b xmlns=''/></r>");
    const RefPointer<ImpElement> a = root->getFirstChild(), b = root->getLastChild();
    const auto declaration = [&](const wchar_t* name, const wchar_t* value) {
        auto attribute = document->createAttribute(name);
        attribute->setValue(value);
        return attribute;
    };
    const std::wstring before = Xml(root);
    // r is in no namespace, so a default declaration of urn:d would put it in one when the markup
    // is read again. The same holds for b, whose own xmlns is empty, and for a, whose prefix p
    // stands for urn:p. Setting the value of a declaration that is already attached is refused
    // just like adding one.
    ExpectEachFails(InvalidAccess, {[&] { root->setAttribute(L"xmlns", L"urn:d"); },
                                    [&] { root->setAttributeNode(declaration(L"xmlns", L"urn:d")); },
                                    [&] { root->getAttributes()->setNamedItem(declaration(L"xmlns", L"urn:d")); },
                                    [&] { b->getAttributeNode(L"xmlns")->setValue(L"urn:d"); },
                                    [&] { b->getAttributeNode(L"xmlns")->setNodeValue(L"urn:d"); },
                                    [&] { a->setAttribute(L"xmlns:p", L"urn:other"); }});
    // Comparing the whole markup shows that none of the six refused edits left a trace.
    EXPECT_EQ(Xml(root), before);

    // These declarations agree with the names in use: an empty default keeps r in no namespace, r
    // does not use the prefix q, and a gets the binding of p that it already has.
    root->setAttribute(L"xmlns", L"");
    root->setAttribute(L"xmlns:q", L"urn:q");
    a->setAttribute(L"xmlns:p", L"urn:p");
    a->appendChild(document->createElement(L"q:loose"))
        ->getAttributes()
        ->setNamedItem(declaration(L"xmlns:q", L"urn:q"));
    EXPECT_TRUE(SaveAs("r.xml"));
    EXPECT_TRUE(document->load((folder / "r.xml").wstring(), false));
    // The reload works out the namespaces from the markup alone, and r, a and b end up where they
    // were before the edits.
    EXPECT_EQ(Get(Root(), &ImpNode::getNamespaceURI), L"");
    EXPECT_EQ(Get(Root()->getFirstChild(), &ImpNode::getNamespaceURI), L"urn:p");
    EXPECT_EQ(Get(Root()->getLastChild(), &ImpNode::getNamespaceURI), L"");
}

TEST_F(ElementTest, ThePrefixXmlIsUsedButNeverDeclared) {
    const std::wstring xmlNamespace = L"http://www.w3.org/XML/1998/namespace";
    const auto root = Given("<r xmlns:xml='http://www.w3.org/XML/1998/namespace' xml:lang='en'/>");
    root->setAttribute(L"xml:space", L"preserve");
    const auto base = document->createAttributeNS(xmlNamespace, L"xml:base");
    base->setValue(L"b");
    root->setAttributeNode(base);
    // Even the right namespace is refused when the declaration is set by hand, although the parser
    // accepted the same declaration in the source text above.
    EXPECT_EQ(FailureOf([&] { root->setAttribute(L"xmlns:xml", xmlNamespace); }), InvalidAccess);

    // The declaration from the source is missing here, while the parsed xml:lang and the two
    // attributes added later are written. The text must also survive a save and a load unchanged.
    const std::wstring xml = L"<r xml:lang=\"en\" xml:space=\"preserve\" xml:base=\"b\"/>";
    EXPECT_EQ(Xml(root), xml);
    ASSERT_TRUE(SaveAs("r.xml"));
    ASSERT_TRUE(document->load((folder / "r.xml").wstring(), false));
    EXPECT_EQ(Xml(Root()), xml);
    EXPECT_EQ(Get(Root()->getAttributeNode(L"xml:base"), &ImpNode::getNamespaceURI), xmlNamespace);
}

TEST_F(ElementTest, ReadsAnAttributeAsAnInteger) {
    const auto root = Given("<r number=' -42 ' word='x' empty=''/>");
    int value = 1;
    // Blanks around the number are skipped and the sign is kept: " -42 " gives -42.
    EXPECT_TRUE(root->getAttributeAsInt(L"number", value));
    EXPECT_EQ(value, -42);

    // A missing attribute throws and leaves the value at -42. Text that is no number returns false
    // instead and sets the value to 0, so after a false result the earlier value is gone.
    EXPECT_EQ(FailureOf([&] { root->getAttributeAsInt(L"missing", value); }), NullPointer);
    EXPECT_EQ(value, -42);

    EXPECT_FALSE(root->getAttributeAsInt(L"word", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(root->getAttributeAsInt(L"empty", value));
}

TEST_F(ElementTest, AttributeTestsOnANodeWithoutAMapThrowTheComError) {
    const auto text = document->createTextNode(L"t");
    int value = 0;
    EXPECT_FALSE(text->getAttributes());
    // A text node has no attribute map, and these calls report that as a _com_error with the null
    // pointer code, which FailureOf returns.
    ExpectEachFails(NullPointer, {[&] { text->hasAttributes(); }, [&] { text->hasNamedAttribute(L"a"); },
                                  [&] { text->getAttributeAsInt(L"a", value); }});
}

TEST_F(ElementTest, FindsDescendantsByName) {
    const auto root = Given("<a><b><a/></b><a/></a>");
    // A search from an element leaves out the element itself, so the outer a is not counted and 2
    // remain. The search from the document includes the root and finds 3.
    EXPECT_EQ(root->getElementsByTagName(L"a")->getLength(), 2);
    EXPECT_EQ(document->getElementsByTagName(L"a")->getLength(), 3);
}

}  // namespace
