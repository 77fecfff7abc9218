/*
 * Saves documents to a string or a file and compares the text with what was parsed, often by
 * reading it back. The first argument of save works in both directions: with true it receives the
 * text, with false it must already hold the path. Indenting is a setting of the document that
 * affects the next saves to a file, and a failed save turns it off. Failures arrive as exceptions
 * whose note names the target and the cause.
 */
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
    // The indent setting is on, yet no line feed appears: it does not apply to a string.
    EXPECT_TRUE(text->starts_with(L"<r><a>é</a></r>"));
}

TEST_F(SaveTest, IndentingPutsLineFeedsAroundElementsWithChildren) {
    Given("<r n='1'><a>é</a><b/><!--c--></r>");
    document->setIndentOnSave(true);
    EXPECT_TRUE(SaveAs("indented.xml"));
    // A line feed precedes each child element, but none precedes the comment or the end tag, and
    // no blanks are added.
    EXPECT_THAT(folder.Read("indented.xml"), HasSubstr("<r n=\"1\">\n<a>é</a>\n<b/><!--c--></r>"));
    // The line feeds go to the file only; the tree gains no text nodes.
    EXPECT_EQ(Xml(Root()), L"<r n=\"1\"><a>é</a><b/><!--c--></r>");
    EXPECT_TRUE(document->load((folder / "indented.xml").wstring(), false));
}

TEST_F(SaveTest, AFailedSaveThrowsAndTurnsIndentingOff) {
    Given("<r><a>t</a></r>");
    document->setIndentOnSave(true);
    // The folder named missing does not exist, so the file cannot be made.
    EXPECT_EQ(FailureOf([&] { SaveAs("missing/r.xml"); }), InvalidAccess);
    // Nothing sets indenting again in between, so the plain output shows that the failure reset
    // it.
    EXPECT_TRUE(SaveAs("r.xml"));
    EXPECT_THAT(folder.Read("r.xml"), HasSubstr("<r><a>t</a></r>"));
}

TEST_F(SaveTest, AFailedSaveSaysWhyInItsNote) {
    std::filesystem::permissions(folder.Write("read-only.xml", "old"), std::filesystem::perms::owner_read);
    // Writing a file inside it makes folder a directory, a target that exists but cannot be
    // replaced by a file.
    folder.Write("folder/a.xml", "");
    const std::string plain = "<r/>";
    // US-ASCII has no é, and in a comment a character reference would be plain text, so there is
    // no way to write it.
    const std::string ascii = "<?xml version='1.0' encoding='US-ASCII'?><r><!--é--></r>";
    const struct {
        std::string target, xml, cause;
    } cases[] = {
        {(folder / "read-only.xml").string(), plain, "Permission denied"},
        {(folder / "folder").string(), plain, "not a regular file"},
        {(folder / "missing/r.xml").string(), plain, "No such file or directory"},
        {"http://127.0.0.1/r.xml", plain, "can only be saved to a file"},
        {(folder / "r.xml").string(), ascii, "encoding lacks a character"},
    };
    for (const auto& [target, xml, cause] : cases) {
        Given(xml);
        RefPointer<std::wstring> path(new std::wstring(target.begin(), target.end()));
        try {
            document->save(path, false);
            ADD_FAILURE() << target << " is saved";
        } catch (const IDOMException& error) {
            EXPECT_EQ(error.code, InvalidAccess);
            // The text of what() stays general; the details are in the note alone.
            EXPECT_STREQ(error.what(), "DOM Error");
            EXPECT_THAT(error.GetNote(), HasSubstr("\"" + target + "\""));
            EXPECT_THAT(error.GetNote(), HasSubstr(cause));
        }
    }
}

TEST_F(SaveTest, WhiteSpaceThatAnEntityGaveACarriageReturnReadsBackAsItWasSaved) {
    document->setProhibitDTD(false);
    // The references inside the entity yield a tab and a real carriage return, which a raw one in
    // the text would not, since a parser turns that into a line feed.
    const std::string xml = "<!DOCTYPE r [<!ENTITY d '&#9;&#13;'>]><r><a/>&d;<a/></r>";
    const std::function<bool(const std::string&)> reads[] = {
        [&](const std::string& text) { return Parse(text); },
        [&](const std::string& text) { return document->load(File("in.xml", text), false); },
    };
    for (const auto& read : reads) {
        ASSERT_TRUE(read(xml));
        ASSERT_TRUE(SaveAs("once.xml"));
        const std::string once = folder.Read("once.xml");
        // Both characters must be written as references, or the next reading would lose the
        // carriage return.
        EXPECT_THAT(once, HasSubstr("<a/>&#9;&#13;<a/>"));
        ASSERT_TRUE(read(once));
        ASSERT_TRUE(SaveAs("twice.xml"));
        // The second save must equal the first byte for byte, so saving and reading again changes
        // nothing more.
        EXPECT_EQ(folder.Read("twice.xml"), once);
    }
}

TEST_F(SaveTest, NoCdataSectionTakesTheCarriageReturnThatNoSaveCouldKeep) {
    const auto root = Given("<r><![CDATA[a]]></r>");
    const RefPointer<ImpCDATASection> section = root->getFirstChild();
    // A CDATA section cannot hold a character reference, and a raw carriage return reads back as a
    // line feed. So each way of putting one in must be refused, even as part of a longer text.
    ExpectEachFails(InvalidAccess,
                    {[&] { document->createCDATASection(L"a\rb"); }, [&] { section->setNodeValue(L"a\rb"); },
                     [&] { section->setData(L"\r\n"); }, [&] { section->appendData(L"\r"); },
                     [&] { section->insertData(0, L"\r"); }, [&] { section->replaceData(0, 1, L"\r"); }});
    // A line feed survives, and the two neighbouring sections must come back as two and not be
    // merged.
    root->appendChild(document->createCDATASection(L"b\nc"));
    ASSERT_TRUE(SaveAs("r.xml"));
    ASSERT_TRUE(document->load((folder / "r.xml").wstring(), false));
    EXPECT_EQ(Root()->getChildNodes()->getLength(), 2);
    EXPECT_EQ(Xml(Root()), L"<r><![CDATA[a]]><![CDATA[b\nc]]></r>");
}

TEST_F(SaveTest, AFileNeedsAPath) {
    // A null pointer will do when a string is asked for, as save fills it, but here it leaves no
    // path to write to.
    RefPointer<std::wstring> none;
    EXPECT_EQ(FailureOf([&] { document->save(none, false); }), InvalidAccess);
}

}  // namespace
