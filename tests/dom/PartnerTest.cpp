// Façade and backend objects that only the library could make: without a partner, or with the wrong one.
#include "dom/msxml/WinXPathResult.h"
#include "dom/msxml/WrapWin.h"
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

using PartnerTest = Host;

// Makes a backend object by its default constructor, with no MSXML object behind it, and returns
// it as the common base, so it can be passed as a partner to a façade of the wrong class.
template <typename Backend>
RefPointer<CommonBase> Bare() {
    return RefPointer<CommonBase>(new Backend);
}

TEST_F(PartnerTest, WithoutAPartnerEvenTreeOperationsAndUnsupportedOnesFail) {
    RefPointer<std::wstring> text;
    // Nearly all of these act on a façade that was never given a partner; the last hands such an
    // attribute to a real element.
    ExpectEachFails(InvalidAccess, {
                                       [] { ImpNode().getParentNode(); },
                                       [] { ImpNode().normalize(); },
                                       [] { ImpCDATASection().splitText(0); },
                                       [&] { ImpDocumentType().getPublicId(text); },
                                       [] { ImpNodeList().getLength(); },
                                       [] { ImpNamedNodeMap().setNamedItemNS(nullptr); },
                                       [] { ImpXPathResult(Bare<WinXPathResult>()).getResultType(); },
                                       [&] { Given("<r/>")->setAttributeNode(RefPointer<ImpAttr>(new ImpAttr)); },
                                   });
    // Appending a node without a partner returns null and does not throw.
    EXPECT_FALSE(Root()->appendChild(RefPointer<ImpNode>(new ImpNode)));
}

TEST_F(PartnerTest, EachLevelChecksTheClassOfItsPartner) {
    // The partner is a text node: calls at the level of the node work, and those that need an
    // element fail.
    ImpElement notAnElement(document->createTextNode(L"t")->getBackendPartner());
    EXPECT_EQ(notAnElement.getNodeType(), TEXT_NODE);
    EXPECT_EQ(FailureOf([&] { notAnElement.hasAttribute(L"a"); }), InvalidAccess);

    // A list is no node at all, yet the first child is merely null, while asking for the type
    // throws.
    ImpNode notANode(Bare<WinNodeList>());
    EXPECT_FALSE(notANode.getFirstChild());
    EXPECT_EQ(FailureOf([&] { notANode.getNodeType(); }), InvalidAccess);
    EXPECT_EQ(FailureOf([] { ImpNode::wrapNode(Bare<WinNodeList>()); }), InvalidAccess);
}

TEST_F(PartnerTest, SettingThePartnerReachesEveryLevel) {
    ImpCDATASection section;
    section.setBackendPartner(document->createCDATASection(L"ab")->getBackendPartner());
    EXPECT_EQ(section.getNodeType(), CDATA_SECTION_NODE);
    EXPECT_EQ(section.getLength(), 2);
    // The call names the base class to show that its level has the partner too. Splitting at 2,
    // the full length of "ab", is allowed and leaves "ab" in place, so 1 is still a valid offset
    // for the next split.
    EXPECT_TRUE(section.ImpText::splitText(2));
    EXPECT_TRUE(section.splitText(1));

    // A document made by its default constructor is usable at once, unlike the bare façades above.
    ImpDocument own;
    EXPECT_TRUE(own.appendChild(own.createElement(L"r")));
}

TEST_F(PartnerTest, ABackendWithoutItsMsxmlObjectFails) {
    ExpectEachFails(InvalidAccess, {[] { WinNode().getFirstChild(); }, [] { WinAttr().getSpecified(); },
                                    [] { WinNamedNodeMap().getLength(); }});
    // The list and the XPath result fail with codes of their own, and asNode gives null without
    // throwing.
    EXPECT_EQ(FailureOf([] { WinNodeList().getLength(); }), NullPointer);
    EXPECT_EQ(FailureOf([] { WinXPathResult().iterateNext(); }), NotSupported);
    EXPECT_FALSE(WinAttr().asNode());
}

}  // namespace
