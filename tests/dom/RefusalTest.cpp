// What a host is told of an edit that is refused.
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

using RefusalTest = Host;

TEST_F(RefusalTest, NamesItsCauseInItsNote) {
    const auto root = Given("<r>t</r>");
    const auto text = root->getFirstChild();
    const std::string notName = "15: that is not a name";
    const std::string illegal = "15: the text holds a character that XML does not allow";
    // The name p:1 is refused although its prefix is good, because the part after the colon starts
    // with a digit. The character 0x01 is not allowed in XML 1.0 at all, not even as a reference,
    // so escaping it could not help.
    const struct {
        const char* edit;
        Action refused;
        std::string note;
    } cases[] = {
        {"createElement", [&] { document->createElement(L"1bad"); }, notName},
        {"setAttribute", [&] { root->setAttribute(L"1bad name", L"v"); }, notName},
        {"createAttribute", [&] { document->createAttribute(L"a b"); }, notName},
        {"createElementNS", [&] { document->createElementNS(L"urn:p", L"p:1"); }, notName},
        {"a value", [&] { root->setAttribute(L"a", L"\x01"); }, illegal},
        {"a text", [&] { text->setNodeValue(L"a\x01"); }, illegal},
        {"a new text", [&] { document->createTextNode(L"\x01"); }, illegal},
    };
    for (const auto& [edit, refused, note] : cases) {
        EXPECT_EQ(NoteOf(refused), note) << edit;
    }
    // The edits of root and text above were aimed at this tree, and a refusal must leave it as it
    // was, without a half-set attribute or value.
    EXPECT_EQ(Xml(root), L"<r>t</r>");
}

}  // namespace
