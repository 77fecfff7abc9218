/*
 * Exercises nodes through their holders: navigation, classes, tree edits, names and values, XPath,
 * character data and the operations that are refused. A node result is a new object over the
 * shared tree, so edits show through every holder while user values do not. String results go
 * through a holder passed by the caller, and several tests check when its string is reused,
 * replaced or emptied. One test walks a document on several threads and lets them release each
 * other's nodes.
 */
#include <mutex>
#include <thread>

#include "tests/dom/Host.h"

using namespace DOM;

namespace {

using NodeTest = Host;

TEST_F(NodeTest, NavigatesInEveryDirection) {
    const auto root = Given("<r><a/><b/><c/></r>");
    const auto middle = root->getChildNodes()->item(1);

    EXPECT_EQ(Name(root->getFirstChild()), L"a");
    EXPECT_EQ(Name(root->getLastChild()), L"c");
    EXPECT_EQ(Name(middle->getPreviousSibling()), L"a");
    EXPECT_EQ(Name(middle->getNextSibling()), L"c");
    EXPECT_EQ(Name(middle->getParentNode()), L"r");
    EXPECT_EQ(Name(middle->getOwnerDocument()->getDocumentElement()), L"r");
    EXPECT_TRUE(root->hasChildNodes());

    EXPECT_FALSE(middle->hasChildNodes());
    EXPECT_FALSE(middle->getFirstChild());
    EXPECT_FALSE(root->getLastChild()->getNextSibling());
    EXPECT_FALSE(document->getParentNode());
    EXPECT_FALSE(document->getOwnerDocument());
    // The list has 3 items, so index 3 is the first one past the end. It gives an empty holder, as
    // a negative index does.
    EXPECT_FALSE(root->getChildNodes()->item(3));
    EXPECT_FALSE(root->getChildNodes()->item(-1));
}

TEST_F(NodeTest, ComesAsTheClassOfItsType) {
    // The text below has a document type declaration, so the prohibition has to be lifted before
    // the parse.
    document->setProhibitDTD(false);
    const auto root =
        Given("<!DOCTYPE r [<!ENTITY e 'x'><!NOTATION n SYSTEM 's'>]><r a='1'>t<![CDATA[c]]><?p?><!--c--></r>");
    const auto children = root->getChildNodes();
    // The order matters: the entry at index i must have node type i + 1, because the loop counts
    // the type up and does not store it here.
    const struct {
        RefPointer<ImpNode> node;
        bool (*isOfClass)(const RefPointer<CommonBase>&);
    } byType[] = {
        {document->getLastChild(), IsExactly<ImpElement>},
        {root->getAttributes()->item(0), IsExactly<ImpAttr>},
        {children->item(0), IsExactly<ImpText>},
        {children->item(1), IsExactly<ImpCDATASection>},
        {document->createEntityReference(L"e")->cloneNode(true), IsExactly<ImpEntityReference>},
        {document->getDoctype()->getEntities()->item(0), IsExactly<ImpEntity>},
        {children->item(2), IsExactly<ImpProcessingInstruction>},
        {children->item(3), IsExactly<ImpComment>},
        {root->getParentNode(), IsExactly<ImpDocument>},
        {document->getFirstChild(), IsExactly<ImpDocumentType>},
        {document->createDocumentFragment()->cloneNode(true), IsExactly<ImpDocumentFragment>},
        {document->getDoctype()->getNotations()->item(0), IsExactly<ImpNotation>},
    };
    int type = 0;
    for (const auto& [node, isOfClass] : byType) {
        // The type still has the previous entry's number here, hence the + 1 in the message. The
        // next line raises it.
        ASSERT_TRUE(isOfClass(node)) << "type " << type + 1;
        EXPECT_EQ(node->getNodeType(), ++type);
    }
    // Converting a holder to a class that the object does not have gives an empty holder, so a
    // conversion doubles as a type test.
    EXPECT_FALSE(RefPointer<ImpElement>(children->item(0)));
}

TEST_F(NodeTest, EveryResultIsANewObjectWithItsOwnUserValue) {
    const auto first = Given("<r/>");
    const auto second = Root();
    // Both holders stand for the same root element, but the value is kept by the object and not by
    // the node in the tree. Fetching the node again therefore does not bring it back.
    first->setUserValue(7);
    EXPECT_EQ(first->getUserValue(), 7);
    EXPECT_EQ(second->getUserValue(), 0);
}

TEST_F(NodeTest, EditsTheTree) {
    const auto root = Given("<r><a/><b>text</b></r>");
    const auto children = root->getChildNodes();
    const auto b = root->getLastChild();

    EXPECT_EQ(Name(root->insertBefore(document->createElement(L"i"), b)), L"i");
    // replaceChild returns the node that was taken out, whereas insertBefore and appendChild
    // return the one that was put in.
    EXPECT_EQ(Name(root->replaceChild(document->createElement(L"n"), root->getFirstChild())), L"a");
    EXPECT_EQ(Xml(root->appendChild(b->cloneNode(false))), L"<b/>");
    // The shallow clone was appended before this removal, so it is the empty b that stays in the
    // tree. The removed b keeps its text and can still be cloned.
    EXPECT_EQ(Xml(root->removeChild(b)), L"<b>text</b>");
    EXPECT_EQ(Xml(b->cloneNode(true)), L"<b>text</b>");

    EXPECT_EQ(Xml(root), L"<r><n/><i/><b/></r>");
    // The list was fetched when r had 2 children and follows the edits: n, i and the empty b.
    EXPECT_EQ(children->getLength(), 3);
}

TEST_F(NodeTest, RefusedTreeOperationsGiveAnEmptyHolderAndChangeNothing) {
    const auto root = Given("<r><a/></r>");
    const auto stranger = document->createElement(L"s");

    // A null reference node is refused and does not mean "at the end"; appendChild is the way to
    // add there.
    EXPECT_FALSE(root->insertBefore(stranger, nullptr));
    EXPECT_FALSE(root->insertBefore(nullptr, root->getFirstChild()));
    EXPECT_FALSE(root->replaceChild(nullptr, root->getFirstChild()));
    EXPECT_FALSE(root->removeChild(stranger));
    EXPECT_FALSE(root->appendChild(nullptr));
    // The root cannot go below its own child, since the tree would then contain a loop.
    EXPECT_FALSE(root->getFirstChild()->appendChild(root));
    // A malformed XPath gives an empty holder. An expression that merely matches nothing gives a
    // list of length 0, so callers of selectNodes can tell the two apart.
    EXPECT_FALSE(root->selectNodes(L"a["));
    EXPECT_FALSE(root->selectSingleNode(L"a["));
    EXPECT_EQ(Xml(root), L"<r><a/></r>");
}

TEST_F(NodeTest, ReadsAndWritesNamesValuesAndText) {
    const auto root = Given("<p:r xmlns:p='urn:p'>one<b>two</b></p:r>");
    EXPECT_EQ(Name(root), L"p:r");
    EXPECT_EQ(Get(root, &ImpNode::getPrefix), L"p");
    EXPECT_EQ(Get(root, &ImpNode::getLocalName), L"r");
    EXPECT_EQ(Get(root, &ImpNode::getNamespaceURI), L"urn:p");
    EXPECT_EQ(Get(root, &ImpNode::getNodeValue), L"");
    EXPECT_EQ(Get(root, &ImpNode::getText), L"onetwo");

    // The length 8 keeps the null character and the text after it in the argument. The node takes
    // the value up to the null, which leaves "cut".
    root->getFirstChild()->setNodeValue(std::wstring(L"cut\0here", 8));
    root->getLastChild()->setText(L"😀");
    EXPECT_EQ(Get(root->getFirstChild(), &ImpNode::getNodeValue), L"cut");
    // The character U+1F600 is read back as two units. Less 0x10000 it is 0xF600, whose upper ten
    // bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
    EXPECT_EQ(Get(root, &ImpNode::getText), L"cut\xD83D\xDE00");
}

TEST_F(NodeTest, AStringResultLeavesTheEarlierStringToItsOtherHolders) {
    const auto root = Given("<r r='value'/>");
    RefPointer<std::wstring> holder;
    root->getNodeName(holder);
    RefPointer<std::wstring> earlier = holder;
    // The name is read from the same string that the holder has at the time of the call, so it
    // must be used before the holder gets its result. The other holder still reads "r", which
    // shows that a shared string is not overwritten.
    EXPECT_EQ(root->getAttribute(*holder, holder), L"value");
    EXPECT_EQ(*earlier, L"r");

    const RefPointer<std::wstring> sharer = holder;
    // Releasing empties the string itself as well as the holder, so the sharer keeps a valid but
    // empty string. The second call finds an empty holder and changes nothing.
    XML_ReleaseString(&holder);
    XML_ReleaseString(&holder);
    EXPECT_FALSE(holder);
    EXPECT_EQ(*sharer, L"");
}

/// Every node below `node`, in document order; each name goes through one holder.
void Walk(const RefPointer<ImpNode>& node, RefPointer<std::wstring>& name, std::vector<RefPointer<ImpNode>>& walked) {
    for (RefPointer<ImpNode> child = node->getFirstChild(); child; child = child->getNextSibling()) {
        // This works for texts whose elements are all named "element" and whose other nodes are
        // text, as in the threaded test below.
        EXPECT_EQ(child->getNodeName(name), child->getNodeType() == ELEMENT_NODE ? L"element" : L"#text");
        walked.push_back(child);
        Walk(child, name, walked);
    }
}

TEST_F(NodeTest, AShortTextDoesNotKeepTheBufferOfALongOne) {
    const auto root = Given("<r>" + std::string(1 << 20, 'x') + "</r>");
    RefPointer<std::wstring> holder;
    root->getXml(holder);
    ASSERT_GT(holder->capacity(), std::size_t{1} << 20);

    EXPECT_EQ(root->getNodeName(holder), L"r");
    // The large string is not kept for a one-letter name, or a long-lived holder would pin over a
    // million characters.
    EXPECT_LT(holder->capacity(), std::size_t{1024});
    const std::wstring* const reused = holder.Get();
    EXPECT_EQ(root->getNodeName(holder), L"r");
    // A short string with no other holder is written in place, so repeated calls with one holder
    // need no new string object.
    EXPECT_EQ(holder.Get(), reused);
}

TEST_F(NodeTest, ThreadsWalkOneDocumentAndReleaseWhatOthersWalked) {
    constexpr int ThreadCount = 4, Rounds = 20, Records = 30, NodesInARecord = 3;
    std::string text = "<r>";
    for (int i = 0; i < Records; ++i) {
        text += "<element>text<element/></element>";
    }
    text += "</r>";
    const auto root = Given(text);
    std::vector<RefPointer<ImpNode>> starts(ThreadCount);
    for (RefPointer<ImpNode>& start : starts) {
        // Each thread gets a root object of its own, made before any thread starts.
        start = Root();
    }

    std::mutex exchange;
    std::vector<RefPointer<ImpNode>> mailbox;
    {
        // The threads join when this block ends, so the code after it has the mailbox to itself.
        std::vector<std::jthread> threads;
        threads.reserve(starts.size());
        for (const RefPointer<ImpNode>& start : starts) {
            // The captured reference stands for an element of the vector of starts, which is not
            // changed and lives longer than the threads.
            threads.emplace_back([&] {
                RefPointer<std::wstring> name;
                for (int round = 0; round < Rounds; ++round) {
                    std::vector<RefPointer<ImpNode>> walked;
                    Walk(start, name, walked);
                    // A record is an element, its text and an inner element: 30 records of 3 nodes
                    // make 90.
                    EXPECT_EQ(walked.size(), std::size_t{Records * NodesInARecord});
                    {
                        // The lock covers the swap alone. The nodes are released outside it, so
                        // threads release them while others are still walking the same document.
                        const std::scoped_lock taken(exchange);
                        std::swap(walked, mailbox);
                    }
                    // What another thread walked goes here, half through the export and half with its holders.
                    for (std::size_t i = 0; i < walked.size(); i += 2) {
                        // The even indexes are released here, 45 of a full 90. The vector drops
                        // the other holders at the end of the round.
                        Release(walked[i]);
                    }
                }
            });
        }
    }
    // The last batch swapped in is still here, and the main thread releases it after the threads
    // that walked it have ended.
    mailbox.clear();
    EXPECT_EQ(Xml(root), std::wstring(text.begin(), text.end()));
}

TEST_F(NodeTest, SelectsFromItself) {
    const auto a = Given("<r><a><b n='1'/><b n='2'/></a><b n='3'/></r>")->getFirstChild();
    // The path starts at a, so the b with n='3', which is a child of r, is not found.
    EXPECT_EQ(a->selectNodes(L"b")->getLength(), 2);
    EXPECT_EQ(a->selectNodes(L"c")->getLength(), 0);
    EXPECT_EQ(Xml(a->selectSingleNode(L"b[@n > 1]")), L"<b n=\"2\"/>");
    EXPECT_FALSE(a->selectSingleNode(L"c"));
}

TEST_F(NodeTest, EditsCharacterDataOfEveryKind) {
    const RefPointer<ImpCharacterData> nodes[] = {document->createTextNode(L"x"), document->createComment(L"x"),
                                                  document->createCDATASection(L"x")};
    for (const auto& node : nodes) {
        node->setData(L"abc");
        node->appendData(L"def");
        node->insertData(1, L"12");
        node->deleteData(3, 2);
        node->replaceData(4, 1, L"XY");
        // The steps give abcdef, a12bcdef, a12def and then a12dXYf, where the 1 character e at
        // offset 4 makes way for 2.
        EXPECT_EQ(Get(node, &ImpCharacterData::getData), L"a12dXYf");
        EXPECT_EQ(node->getLength(), 7);

        std::wstring part = L"old";
        // The substring goes into the caller's string, replacing what was there, and the result
        // refers to that same string.
        EXPECT_EQ(&node->substringData(1, 3, part), &part);
        EXPECT_EQ(part, L"12d");
        // The data has 7 characters, so offset 8 lies beyond its end and is refused, not clamped.
        EXPECT_EQ(FailureOf([&] { node->deleteData(8, 1); }), InvalidAccess);
    }
}

TEST_F(NodeTest, SplittingGivesAPlainTextObjectEvenForCdata) {
    const auto root = Given("<r>ab<![CDATA[cd]]></r>");
    EXPECT_EQ(Xml(RefPointer<ImpText>(root->getFirstChild())->splitText(1)), L"b");

    const auto rest = RefPointer<ImpText>(root->getLastChild())->splitText(1);
    EXPECT_TRUE(IsExactly<ImpText>(rest));
    // The class and the node type differ here: the object is a plain text object, while the tree
    // holds a CDATA section. Code that picks a class by node type must not assume one for the
    // result of splitText.
    EXPECT_EQ(rest->getNodeType(), CDATA_SECTION_NODE);
    // The split text is still two nodes, but its halves print as one run, while each CDATA section
    // keeps its own markers.
    EXPECT_EQ(Xml(root), L"<r>ab<![CDATA[c]]><![CDATA[d]]></r>");
}

TEST_F(NodeTest, UnsupportedOperationsSaySo) {
    document->setProhibitDTD(false);
    const auto root = Given("<!DOCTYPE r><r a='1'/>");
    const auto attribute = root->getAttributeNode(L"a");
    const auto doctype = document->getDoctype();
    RefPointer<std::wstring> text;
    // Each action must throw the exception with code 9 and not return an empty result. The calls
    // are otherwise plausible, with an existing attribute and document type.
    ExpectEachFails(NotSupported, {
                                      [&] { root->addEventListener(L"e", nullptr, false); },
                                      [&] { root->removeEventListener(L"e", nullptr, false); },
                                      [&] { root->normalize(); },
                                      [&] { root->isSupported(L"XML", L"1.0"); },
                                      [&] { root->setPrefix(L"p"); },
                                      [&] { root->getAttributeNS(L"", L"a", text); },
                                      [&] { root->setAttributeNS(L"", L"a", L"2"); },
                                      [&] { root->removeAttributeNS(L"", L"a"); },
                                      [&] { root->getAttributeNodeNS(L"", L"a"); },
                                      [&] { root->setAttributeNodeNS(nullptr); },
                                      [&] { root->getElementsByTagNameNS(L"", L"r"); },
                                      [&] { root->getAttributes()->setNamedItemNS(attribute); },
                                      [&] { attribute->getOwnerElement(); },
                                      [&] { doctype->getPublicId(text); },
                                      [&] { doctype->getSystemId(text); },
                                      [&] { doctype->getInternalSubset(text); },
                                      [&] { document->importNode(root, true); },
                                      [&] { document->getElementsByTagNameNS(L"", L"r"); },
                                      [&] { implementation->createDocumentType(L"r", L"", L""); },
                                  });
}

TEST_F(NodeTest, AHostCanCopyAndRethrowWhatItCatches) {
    try {
        document->normalize();
        FAIL();
    } catch (const IDOMException& caught) {
        IDOMException copy = caught;
        // SetNote returns the exception, so its code can be read in the same expression. The note
        // leaves the code and the text of what() as they were.
        EXPECT_EQ(copy.SetNote("note").code, NotSupported);
        EXPECT_EQ(copy.GetCode(), -96000);
        EXPECT_STREQ(copy.what(), "DOM Error");
        // The copy is thrown by value and caught as std::exception, so a host that knows only the
        // standard class can handle it.
        EXPECT_THROW(throw copy, std::exception);
    }
}

}  // namespace
