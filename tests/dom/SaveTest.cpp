#include "tests/dom/Host.h"

using namespace DOM;
using testing::HasSubstr;

namespace {

using SaveTest = Host;

TEST_F(SaveTest, WritesAStringOrAFile) {
    Given("<r><a>é</a></r>");
    EXPECT_TRUE(SaveAs("plain.xml"));
    EXPECT_THAT(folder.Read("plain.xml"), HasSubstr("<r><a>é</a></r>"));

    RefPointer<std::wstring> text;
    document->setIndentOnSave(true);
    EXPECT_TRUE(document->save(text, true));
    EXPECT_TRUE(text->starts_with(L"<r><a>é</a></r>"));
}

TEST_F(SaveTest, IndentingPutsLineFeedsAroundElementsWithChildren) {
    Given("<r n='1'><a>é</a><b/><!--c--></r>");
    document->setIndentOnSave(true);
    EXPECT_TRUE(SaveAs("indented.xml"));
    EXPECT_THAT(folder.Read("indented.xml"), HasSubstr("<r n=\"1\">\n<a>é</a>\n<b/><!--c--></r>"));
    EXPECT_EQ(Xml(Root()), L"<r n=\"1\"><a>é</a><b/><!--c--></r>");
    EXPECT_TRUE(document->load((folder / "indented.xml").wstring(), false));
}

TEST_F(SaveTest, AFailedSaveThrowsAndTurnsIndentingOff) {
    Given("<r><a>t</a></r>");
    document->setIndentOnSave(true);
    EXPECT_EQ(FailureOf([&] { SaveAs("missing/r.xml"); }), InvalidAccess);
    EXPECT_TRUE(SaveAs("r.xml"));
    EXPECT_THAT(folder.Read("r.xml"), HasSubstr("<r><a>t</a></r>"));
}

TEST_F(SaveTest, AFileNeedsAPath) {
    RefPointer<std::wstring> none;
    EXPECT_EQ(FailureOf([&] { document->save(none, false); }), InvalidAccess);
}

}  // namespace
