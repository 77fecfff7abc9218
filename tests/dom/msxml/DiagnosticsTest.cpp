/*
 * Checks what is written when parsing or schema handling fails, on two channels: the text for the
 * debugger, which a hook gathers for the whole of a test, and standard error, which is captured
 * around a single action. The failures come from bad input, such as broken files, a pipe or a
 * redirecting server, or from steering a named call to return a chosen HRESULT. Since the debugger
 * text piles up, tests that look at several failures in turn clear it before the next one.
 */
#include <sys/stat.h>

#include <cwchar>

#include "base/Encodings.h"
#include "dom/msxml/Diagnostics.h"
#include "platform/win32/Steering.h"
#include "tests/dom/Host.h"
#include "tests/support/HttpServer.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class DiagnosticsTest : public Host {
protected:
    // Catches the long that a failed call throws, so that the capture is ended and its text
    // returned. The mark goes into the same stream, so one string shows what was printed, whether
    // the call threw, and that the printing came first.
    static std::string StandardErrorOf(const Action& action) {
        testing::internal::CaptureStderr();
        try {
            action();
        } catch (const long) {
            std::fputs("(thrown)", stderr);
        }
        return testing::internal::GetCapturedStderr();
    }

    // Declared before the hook that appends to it, so the string is made first and destroyed last.
    std::string written;
    Steering::Change debugger = Steering::AttachDebugger([this](const std::string& text) { written += text; });
};

TEST_F(DiagnosticsTest, AParseErrorGoesToTheDebuggerAndTheTrace) {
    ASSERT_FALSE(Parse("<r>\n<é></b>"));
    const std::string reason = Utf16ToAnsi(errors.at(0).reason);
    EXPECT_THAT(written, StartsWith("\nXXXXXXXXXX\nError (Code=0xc00ce501) at Line : 2\n<é></b>\nBecause " + reason +
                                    "\nXXXXXXXXXX\nXMLParser:"));
    // The block before the trace holds the reason as well, so the search starts at the last trace
    // to show that it is repeated there.
    EXPECT_THAT(written.substr(written.rfind("XMLParser")), HasSubstr(reason));

    // A document from a file has its name on the line before the error, where text parsed from
    // memory has none.
    document->load(File("named.xml", "<r>"), false);
    EXPECT_THAT(written, HasSubstr("named.xml\nError (Code="));
}

TEST_F(DiagnosticsTest, ATracedReasonIsNoFormat) {
    // The percent signs must come out as they went in; taken as a format, %s would read an
    // argument that nobody passed.
    DOM::TraceParserError("100%s%n");
    EXPECT_THAT(written, HasSubstr("100%s%n"));
}

TEST_F(DiagnosticsTest, NothingIsWrittenWithoutAnErrorCodeOrACallback) {
    {
        // A failed call without a parse error behind it makes the parse fail but gives neither a
        // record nor any output. The inner block ends the steering, so that the next parse fails
        // because of its own text.
        const auto failure = Steering::FailCall("loadUtf8", 1, E_FAIL);
        EXPECT_FALSE(Parse("<r/>"));
        EXPECT_THAT(errors, testing::IsEmpty());
    }
    document->setErrorCallback(nullptr, nullptr);
    EXPECT_FALSE(Parse("<r>"));
    EXPECT_EQ(written, "");
}

TEST_F(DiagnosticsTest, AnHresultIsPrintedWithItsTextAndLeavesTheStreamNarrow) {
    // The code is printed as eight upper-case digits, so 0x1234567 gets a leading zero. The text
    // of a known code brings its own line end, and the printing adds one more.
    EXPECT_EQ(StandardErrorOf([] { DOM::PrintHresultMessage(XML_E_NOT_WELL_FORMED); }),
              "Error C00CE501: The document is not well-formed.\r\n\n");
    EXPECT_EQ(StandardErrorOf([] { DOM::PrintHresultMessage(E_POINTER); }), "Error 80004003: A pointer is null.\r\n\n");
    EXPECT_EQ(StandardErrorOf([] { DOM::PrintHresultMessage(0x1234567); }), "Unknown Error 01234567\n");
    // A mode of 0 asks for the orientation without setting it. A positive answer would mean a wide
    // stream, on which narrow output such as fputs no longer works.
    EXPECT_LE(std::fwide(stderr, 0), 0);
}

TEST_F(DiagnosticsTest, FailedSchemaCallsAreNamedAndTheSeriousOnesThrown) {
    const std::wstring path = File("t.xsd", Schema(""));
    const struct {
        std::string call, quoted;
        bool isThrown;
    } cases[] = {
        {"setProperty", "pDoc->setProperty( CComBSTR(L\"ProhibitDTD\"), CComVariant(false))", false},
        {"load", "pDoc->load(CComVariant(newValue.c_str()), &isSuccessful)", true},
        {"add", "mpXS->add(CComBSTR(nSpace.c_str()), CComVariant(pDoc.GetInterfacePtr()))", true},
        {"getSchema", "mpXS->getSchema(CComBSTR(nSpace.c_str()), &pSchema)", true},
        {"get_elements", "pSchema->get_elements(&pItemColl)", true},
    };
    for (const auto& [call, quoted, isThrown] : cases) {
        const auto failure = Steering::FailCall(call, 1, E_FAIL);
        const std::string printed = StandardErrorOf([&] {
            // Between them the two calls reach each of the steered ones, and a throw from the
            // first skips the second. As the whole output is compared, a failed setProperty must
            // leave the rest of the work to succeed without a further message.
            document->setExternalSchemaLocation(L"urn:t", path);
            document->haveDefaultValue(L"urn:t", L"e");
        });
        EXPECT_EQ(printed, "Error executing \"" + quoted + "\"\nError 80004005: The operation failed.\r\n\n" +
                               (isThrown ? "(thrown)" : ""));
    }
}

TEST_F(DiagnosticsTest, AFailedSearchForADefaultIsNamedAndThrownNotTakenForNoDefault) {
    // The default sits one level down, so finding it takes the calls for types, content and
    // particles as well as those for the global elements.
    const std::wstring path = File("t.xsd", Schema("<xs:element name='r'><xs:complexType><xs:sequence>"
                                                   "<xs:element name='e' default='v'/>"
                                                   "</xs:sequence></xs:complexType></xs:element>"));
    ASSERT_TRUE(document->setExternalSchemaLocation(L"urn:t", path));
    // Whichever getter fails, the message names the search as a whole. Both ways of asking are
    // tried, which makes 16 runs on a schema that was added once, before the steering.
    for (const std::string call : {"get_length", "get_item", "get_name", "get_type", "get_contentType",
                                   "get_contentModel", "get_particles", "get_defaultValue"}) {
        for (const bool isAskingForTheValue : {true, false}) {
            const auto failure = Steering::FailCall(call, 1, E_OUTOFMEMORY);
            const std::string printed = StandardErrorOf([&] {
                if (isAskingForTheValue) {
                    Get(document, &DOM::ImpDocument::getDefaultValue, L"urn:t", L"e");
                } else {
                    document->haveDefaultValue(L"urn:t", L"e");
                }
            });
            EXPECT_EQ(printed,
                      "Error executing \"findDefaultValue(name, pItemColl, value)\"\n"
                      "Error 8007000E: Memory ran out.\r\n\n(thrown)")
                << call;
        }
    }
    // Without steering the same question is answered, and an element that has no default gives the
    // empty string for which a failure must not be mistaken.
    EXPECT_EQ(Get(document, &DOM::ImpDocument::getDefaultValue, L"urn:t", L"e"), L"v");
    EXPECT_EQ(Get(document, &DOM::ImpDocument::getDefaultValue, L"urn:t", L"r"), L"");
}

TEST_F(DiagnosticsTest, TheTraceSaysWhyASchemaWasRefused) {
    const HttpServer server;
    std::filesystem::create_directory(folder / "folder");
    const std::string url = server.Url("/absent");
    const std::wstring unfinished = File("unfinished.xsd", "<r>");
    const std::wstring empty = File("empty.xsd", "");
    const std::wstring other = File("other.xsd", "<r/>");
    const std::wstring broken = File("broken.xsd", Schema("<xs:element name='e' type='t:missing'/>"));
    const std::pair<std::wstring, std::string> locations[] = {
        {unfinished, "Premature end of data"},
        {empty, "Document is empty"},
        {(folder / "folder").wstring(), "Is a directory"},
        {std::wstring(url.begin(), url.end()), "404"},
        {other, "is not an XML Schema"},
        {broken, "does not resolve"},
    };
    for (const auto& [location, cause] : locations) {
        written.clear();
        // Standard error ends in the same words for each of these causes, so the trace has to tell
        // them apart by location and reason.
        EXPECT_THAT(
            StandardErrorOf([&, &location = location] { document->setExternalSchemaLocation(L"urn:t", location); }),
            testing::EndsWith("Error C00CE201: The document does not follow its DTD or schema.\r\n\n(thrown)"));
        EXPECT_THAT(written, testing::ContainsRegex("XMLParser: .*" + Utf16ToAnsi(location) + ".*" + cause)) << cause;
    }
    const std::pair<std::wstring, std::string> files[] = {
        {(folder / "missing.xsd").wstring(), "no such file"},
        {unfinished, "Premature end of data"},
        {empty, "The file is empty"},
        {other, "is not an XML Schema"},
        {broken, "does not resolve"},
    };
    for (const auto& [path, cause] : files) {
        written.clear();
        EXPECT_FALSE(document->setExternalSchemaFile(path));
        EXPECT_THAT(written, testing::ContainsRegex("XMLParser: .*" + Utf16ToAnsi(path) + ".*" + cause)) << cause;
    }
}

TEST_F(DiagnosticsTest, ASchemaThatCannotBeReadIsNamedAsLoadNamesIt) {
    std::filesystem::create_directory(folder / "folder");
    // Opening a pipe that has no writer would block, and /dev/zero has no end, so both must be
    // refused for what they are and not read.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    const std::pair<std::wstring, std::string> unreadable[] = {
        {File("unfinished.xsd", "<r>"), "Premature end of data"},
        {(folder / "pipe").wstring(), "it is not a regular file"},
        {L"/dev/zero", "it is not a regular file"},
        {(folder / "folder").wstring(), "Is a directory"},
    };
    for (const auto& [path, cause] : unreadable) {
        const std::string named = Utf16ToAnsi(path) + ".*" + cause;
        // The failed call comes first and the path with its cause on a later line; the other way
        // of adding has to give the same pair in the trace.
        EXPECT_THAT(StandardErrorOf([&, &path = path] { document->setExternalSchemaLocation(L"urn:t", path); }),
                    testing::ContainsRegex("pDoc->load.*\n.*" + named));
        written.clear();
        EXPECT_FALSE(document->setExternalSchemaFile(path));
        EXPECT_THAT(written, testing::ContainsRegex("XMLParser: .*" + named));
    }
}

TEST_F(DiagnosticsTest, ASchemaThatIncludesItselfIsNamedByItsPath) {
    const std::wstring path = File("self.xsd", Schema("<xs:include schemaLocation='self.xsd'/>"));
    const std::string named = "The schema document '" + Utf16ToAnsi(path) + "' cannot include itself";
    EXPECT_FALSE(document->setExternalSchemaFile(path));
    EXPECT_THAT(written, HasSubstr(named));
    written.clear();
    EXPECT_THAT(StandardErrorOf([&] { document->setExternalSchemaLocation(L"urn:t", path); }),
                testing::EndsWith("(thrown)"));
    EXPECT_THAT(written, HasSubstr(named));
}

TEST_F(DiagnosticsTest, ASchemaWhosePathBeginsWithAnothersIsNamedWhole) {
    // This path is the beginning of the next one and has to be known first. The quote after the
    // longer path in the message shows that it was not cut or mixed up with this one.
    ASSERT_TRUE(document->setExternalSchemaFile(File("m.xsd", Schema(""))));
    const std::wstring longer = File("m.xsdx", Schema("<xs:include schemaLocation='m.xsdx'/>"));
    EXPECT_FALSE(document->setExternalSchemaFile(longer));
    EXPECT_THAT(written, HasSubstr("The schema document '" + Utf16ToAnsi(longer) + "' cannot include itself"));
}

TEST_F(DiagnosticsTest, AnImportThatTheServerSendsToAFileIsRefusedAndTraced) {
    HttpServer server;
    const std::string file = "file://" + Utf16ToAnsi(File("o.xsd", Schema("")));
    const std::string importing = server.Serve(
        "/t.xsd", Schema("<xs:import namespace='urn:o' schemaLocation='" + server.Redirect("/o.xsd", file) + "'/>"));
    // The import itself names an http address, and only the server's answer leads to the file. The
    // trace must give both the importing schema and the place it was sent to.
    EXPECT_THAT(StandardErrorOf([&] { document->setExternalSchemaLocation(L"urn:t", AnsiToUtf16(importing)); }),
                testing::EndsWith("(thrown)"));
    EXPECT_THAT(written, testing::ContainsRegex("XMLParser: .*" + importing + ".*sends it on to \"" + file));
}

TEST_F(DiagnosticsTest, AskingForADefaultBeforeAnySchemaIsTraced) {
    const std::wstring missing = (folder / "missing").wstring();
    EXPECT_THAT(StandardErrorOf([&] { Get(document, &DOM::ImpDocument::getDefaultValue, missing, L"e"); }),
                testing::EndsWith("(thrown)"));
    // With no schema added, the namespace is tried as a location, so the reminder comes first and
    // then the failure to load the missing file.
    EXPECT_THAT(written, testing::ContainsRegex("setExternalSchemaLocation should be called before getDefaultValue\\..*"
                                                "XMLParser: ?load schema returned an error"));
}

}  // namespace
