// Files that nobody here wrote, from Debian's packages, with xmllint as the judge.

#include <cstdlib>

#include "tests/platform/xml/Schemas.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

const std::string DocBook = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";
const std::string DocBookNamespace = "http://docbook.org/ns/docbook";

// Puts xmllint beside the engine, with a folder for each test that takes what xmllint prints and
// what the engine saves.
class RealFiles : public testing::Test {
protected:
    // The verdict is the exit status: true only when the command ends with 0. Standard output goes
    // to a file in the test's folder, so two runs whose outputs are to be compared need different
    // names.
    bool Xmllint(const std::string& arguments, const std::string& output = "output") const {
        return std::system(
                   ("xmllint --nonet " + arguments + " >'" + (folder / output).string() + "' 2>/dev/null").c_str()) ==
               0;
    }

    TemporaryFolder folder;
};

TEST_F(RealFiles, GetXmllintsVerdictAndSurviveALoadAndSave) {
    std::vector<std::string> paths = {"/usr/share/mime/packages/freedesktop.org.xml"};
    for (const char* top :
         {"/usr/share/xml/iso-codes", "/usr/share/xml/docbook/schema/xsd", "/usr/share/xml/docbook/schema/rng"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            // Links are passed over, since they would bring in a file under a second name.
            if (const fs::path kind = entry.path().extension();
                !entry.is_symlink() && (kind == ".xml" || kind == ".xsd" || kind == ".rng")) {
                paths.push_back(entry.path());
            }
        }
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Document document(AllowDtd);
        // Canonical XML can be made only of a well-formed file, so this one run gives both the
        // verdict and the text to compare with after the save.
        const bool isWellFormed = Xmllint("--c14n " + path, "before");
        ASSERT_EQ(document.Load(path) == S_OK, isWellFormed) << document.Error().reason;
        if (isWellFormed) {
            ASSERT_EQ(document.Save(folder / "saved.xml"), S_OK);
            ASSERT_TRUE(Xmllint("--c14n " + (folder / "saved.xml").string(), "after"));
            // The canonical form evens out quotes and the order of attributes, in which a save may
            // differ from its source. EXPECT_TRUE keeps a mismatch from printing two whole files.
            EXPECT_TRUE(folder.Read("before") == folder.Read("after"));
        }
        // Only a document with a doctype has a DTD to be valid against. Agreement is what counts
        // here: both may say no.
        if (Get<IXMLDOMDocumentType>(document, &IXMLDOMDocument::get_doctype)) {
            EXPECT_EQ(Document(AllowDtd | Resolve | Validate).Load(path) == S_OK, Xmllint("--noout --valid " + path));
        }
    }
}

TEST_F(RealFiles, DocBookIsJudgedAsXmllintJudgesIt) {
    const Cache cache = MakeCache();
    ASSERT_EQ(AddFile(cache, DocBookNamespace, DocBook), S_OK);
    // A chapter cannot stand inside a para, so the second body is well-formed and fails on the
    // schema alone.
    const std::pair<const char*, bool> bodies[] = {
        {"<para xml:id='p' xml:lang='en'>A <link linkend='p'>link</link></para>", true},
        {"<para><chapter/></para>", false}};
    for (const auto& [body, isValid] : bodies) {
        const std::string path = folder.Write(
            "a.xml", "<article xmlns='" + DocBookNamespace + "' version='5.0'><title>T</title>" + body + "</article>");
        const Document document(Validate, cache);
        EXPECT_EQ(document.Load(path) == S_OK, isValid) << document.Error().reason;
        // Asks xmllint as well, so that the expected value is itself checked.
        EXPECT_EQ(Xmllint("--noout --schema " + DocBook + " " + path), isValid);
    }
}

}  // namespace
}  // namespace Engine
