/*
 * Drives the DOM interface through the Host fixture: building, saving, loading and validating
 * documents, and the lifetimes of nodes, documents and the implementation. A test gets its tree
 * either from create and append calls or from parsed text, then checks it by reading nodes or by
 * writing it out as XML. Refused calls are run inside lambdas, so that the failure can be compared
 * with the expected one. A test that needs a DTD must first turn its prohibition off on the
 * document.
 */
#include <thread>

#include "tests/dom/Host.h"

using namespace DOM;

namespace {

using DocumentTest = Host;

TEST_F(DocumentTest, StartsEmptyWithTheWordOfItsImplementation) {
    // The root name does not create a root element; the document starts empty.
    const auto made = implementation->createDocument(L"urn:n", L"root", nullptr);
    EXPECT_FALSE(made->getDocumentElement());
    EXPECT_FALSE(made->getDoctype());
    EXPECT_EQ(implementation->getWord(), 4);
    EXPECT_EQ(made->getWord(), 4);
    // The document answers with another implementation than the one that made it: its word is 1,
    // and a document made through it gets 1 as well.
    EXPECT_EQ(made->getImplementation()->getWord(), 1);
    EXPECT_EQ(made->getImplementation()->createDocument(L"", L"", nullptr)->getWord(), 1);
}

TEST_F(DocumentTest, OnlyItsOwnImplementationKnowsFeatures) {
    EXPECT_TRUE(document->getImplementation()->hasFeature(L"XML", L"1.0"));
    EXPECT_FALSE(document->getImplementation()->hasFeature(L"XML", L"9.0"));
    EXPECT_EQ(FailureOf([&] { implementation->hasFeature(L"XML", L"1.0"); }), InvalidAccess);
}

TEST_F(DocumentTest, IsBuiltFromNothing) {
    const auto root = document->createElementNS(L"urn:n", L"n:r");
    const auto instruction = document->createProcessingInstruction(L"target", L"first");
    const auto fragment = document->createDocumentFragment();
    fragment->appendChild(document->createElement(L"e"));
    fragment->appendChild(document->createTextNode(L"a&b"));
    fragment->appendChild(document->createComment(L"c"));
    fragment->appendChild(document->createCDATASection(L"<"));
    fragment->appendChild(instruction);
    // Appending the fragment moves its children into root. The variable instruction still names
    // the same node, so setData below changes the tree.
    root->appendChild(fragment);
    document->appendChild(root);

    EXPECT_EQ(Get(instruction, &ImpProcessingInstruction::getTarget), L"target");
    EXPECT_EQ(Get(instruction, &ImpProcessingInstruction::getData), L"first");
    instruction->setData(L"second");
    // The declaration of n is written although no attribute was set for it.
    EXPECT_EQ(Xml(Root()), L"<n:r xmlns:n=\"urn:n\"><e/>a&amp;b<!--c--><![CDATA[<]]><?target second?></n:r>");
    EXPECT_EQ(Get(document->createAttributeNS(L"urn:a", L"a:b"), &ImpNode::getNamespaceURI), L"urn:a");
    EXPECT_EQ(FailureOf([&] { document->createElement(L"1"); }), InvalidAccess);
}

TEST_F(DocumentTest, ANamespaceFormRefusesAPrefixWithoutItsNamespace) {
    const std::wstring xml = L"http://www.w3.org/XML/1998/namespace", xmlns = L"http://www.w3.org/2000/xmlns/";
    // The refused pairs are a prefix without a namespace, xml or xmlns outside its own namespace,
    // and another prefix bound to the namespace of xmlns.
    ExpectEachFails(
        InvalidAccess,
        {[&] { document->createElementNS(L"", L"p:x"); }, [&] { document->createAttributeNS(L"", L"p:x"); },
         [&] { document->createElementNS(L"", L"xml:x"); }, [&] { document->createAttributeNS(L"", L"xmlns:p"); },
         [&] { document->createAttributeNS(L"", L"xmlns"); },
         [&] { document->createAttributeNS(L"urn:x", L"xml:lang"); },
         [&] { document->createAttributeNS(L"urn:x", L"xmlns"); }, [&] { document->createElementNS(xmlns, L"p:x"); }});
    EXPECT_EQ(Get(document->createAttributeNS(xml, L"xml:lang"), &ImpNode::getNamespaceURI), xml);
    EXPECT_EQ(Get(document->createAttributeNS(xmlns, L"xmlns"), &ImpNode::getNamespaceURI), xmlns);
    EXPECT_EQ(Name(document->createElementNS(L"", L"x")), L"x");
    // The form without a namespace accepts a prefix that is bound to nothing.
    EXPECT_EQ(Name(document->createElement(L"p:x")), L"p:x");
}

TEST_F(DocumentTest, RefusesANameTooLongToBeReadAgain) {
    constexpr std::size_t Longest = 10'000'000;  // UTF-8 bytes in a prefix or a local name
    const std::wstring longest(Longest, L'a'), tooLong = longest + L'a';
    // Each é takes two bytes in UTF-8, so 5,000,001 characters make 10,000,002 bytes: the limit
    // counts bytes, not characters.
    const std::wstring fewerCharactersButTooLong(Longest / 2 + 1, L'é');
    const auto root = document->createElement(L"r");
    ExpectEachFails(
        InvalidAccess,
        {[&] { document->createElement(tooLong); }, [&] { document->createElement(fewerCharactersButTooLong); },
         [&] { document->createElement(tooLong + L":x"); },
         [&] { document->createElementNS(L"urn:p", L"p:" + tooLong); },
         [&] { document->createAttribute(L"p:" + tooLong); },
         [&] { document->createAttributeNS(L"urn:p", tooLong + L":x"); },
         [&] { document->createProcessingInstruction(tooLong, L""); },
         [&] { document->createEntityReference(tooLong); }, [&] { root->setAttribute(tooLong, L""); }});
    EXPECT_FALSE(root->hasAttributes());

    // The limit applies to prefix and local name separately, so this name of 20,000,001 characters
    // passes and must survive saving and loading.
    const auto longestRoot = document->createElementNS(L"urn:p", longest + L":" + longest);
    longestRoot->appendChild(document->createProcessingInstruction(longest, L"d"));
    document->appendChild(longestRoot);
    EXPECT_TRUE(SaveAs("long.xml"));
    EXPECT_TRUE(document->load((folder / "long.xml").wstring(), false));
    EXPECT_EQ(Get(Root(), &ImpNode::getLocalName), longest);
    EXPECT_EQ(Get(Root()->getFirstChild(), &ImpNode::getNodeName), longest);
}

TEST_F(DocumentTest, ShowsWhatItsDtdDeclares) {
    document->setProhibitDTD(false);
    const auto root = Given(R"(<!DOCTYPE r [
        <!NOTATION png PUBLIC "notation-public" "notation-system">
        <!ENTITY logo PUBLIC "entity-public" "logo.png" NDATA png>
        <!ENTITY plain "text">
        <!ATTLIST e id ID #IMPLIED>
        <!ATTLIST r filled CDATA "in">
    ]><r><e id="one"/></r>)");
    const auto doctype = document->getDoctype();
    const auto logo = doctype->getEntities()->getNamedItem(L"logo");
    const auto png = doctype->getNotations()->getNamedItem(L"png");

    EXPECT_EQ(Get(doctype, &ImpDocumentType::getName), L"r");
    EXPECT_EQ(Get(logo, &ImpEntity::getPublicId), L"entity-public");
    EXPECT_EQ(Get(logo, &ImpEntity::getSystemId), L"logo.png");
    EXPECT_EQ(Get(logo, &ImpEntity::getNotationName), L"png");
    EXPECT_EQ(Get(doctype->getEntities()->getNamedItem(L"plain"), &ImpEntity::getPublicId), L"");
    EXPECT_EQ(Get(png, &ImpNotation::getPublicId), L"notation-public");
    EXPECT_EQ(Get(png, &ImpNotation::getSystemId), L"notation-system");
    // The value comes from the ATTLIST default and not from the element's own text.
    EXPECT_FALSE(root->getAttributeNode(L"filled")->getSpecified());
    // Found because the ATTLIST line declares id with the type ID.
    EXPECT_EQ(Name(document->getElementById(L"one")), L"e");
    EXPECT_FALSE(document->getElementById(L"two"));
}

TEST_F(DocumentTest, AnOwnerDocumentHasTheDefaultSettings) {
    document->setProhibitDTD(false);
    const auto owner = Given("<!DOCTYPE r><r/>")->getOwnerDocument();
    std::string withDtd = "<!DOCTYPE s><s/>";
    // The permission given to document does not pass to the owner, so the DTD is refused, and the
    // failure adds nothing to the fixture's errors.
    EXPECT_FALSE(ParseInPlace(*owner, withDtd));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DocumentTest, ReservedOperationsHaveNoEffect) {
    // A failing parse follows, and even that must not call it.
    document->setAuxiliaryCallback([] { ADD_FAILURE(); }, 1);
    document->setReservedOption1(1);
    document->setReservedText1(L"stored");
    EXPECT_FALSE(Parse("<broken"));

    std::wstring text = L"old";
    // The stored text is not handed back, and the old content of the argument is cleared.
    document->getReservedText(text);
    EXPECT_EQ(text, L"");
    EXPECT_FALSE(document->getReservedFlag());
}

TEST_F(DocumentTest, NodesOutliveTheirContentTheirDocumentAndTheImplementation) {
    // This node alone must keep the old tree alive through the new content, the release of the
    // document and that of the implementation.
    auto node = Given("<old><a/></old>")->getFirstChild();
    Given("<new/>");
    Release(document);
    EXPECT_EQ(XML_ReleaseImplementation(&implementation), 0);
    EXPECT_FALSE(document || implementation);

    const auto owner = node->getOwnerDocument();
    node->appendChild(owner->createElement(L"b"));
    EXPECT_EQ(Xml(owner->getDocumentElement()), L"<old><a><b/></a></old>");
    // The function takes holders through one base type, hence the cast.
    XML_ReleaseRefPointer(reinterpret_cast<RefPointer<CommonBase>*>(&node));

    std::string bytes = "<again/>";
    // The owner must still be able to parse when both node and implementation are gone.
    EXPECT_TRUE(ParseInPlace(*owner, bytes));
}

TEST_F(DocumentTest, ASchemaFileAfterTheLibraryIsStoppedIsRefusedInThoseWords) {
    // Written before the stop, so a missing file cannot be the reason for the refusal.
    const std::wstring schema = File("t.xsd", Schema(""));
    XML_ReleaseImplementation(&implementation);
    EXPECT_THAT(
        [&] { document->setExternalSchemaFile(schema); },
        testing::Throws<DrevanException>(testing::AllOf(
            testing::Property(&DrevanException::GetCode, -3),
            testing::Property(&DrevanException::what, testing::StrEq("runtime error: the library is stopped: "
                                                                     "XML_ReleaseImplementation has been called")))));
}

TEST_F(DocumentTest, ThreadsWorkOnDocumentsOfTheirOwn) {
    const std::wstring schema = File("t.xsd", Schema("<xs:element name='r' type='xs:int'/>"));
    // Declared after schema, so the threads are joined before the path they refer to is destroyed.
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int round = 0; round < 20; ++round) {
                const auto own = NewDocument();
                std::string valid = "<t:r xmlns:t='urn:t'>1</t:r>";
                std::string invalid = "<t:r xmlns:t='urn:t'>x</t:r>";
                own->setErrorCallback([](void*, const ParseErrorRecord*) {}, nullptr);
                own->setValidateOnParse(true);
                EXPECT_TRUE(own->setExternalSchemaFile(schema));
                EXPECT_TRUE(ParseInPlace(*own, valid));
                EXPECT_FALSE(ParseInPlace(*own, invalid));
                // The failed parse leaves the earlier content in place.
                EXPECT_EQ(Get(own->selectSingleNode(L"/t:r"), &ImpNode::getText), L"1");
            }
        });
    }
}

}  // namespace
