/*
 * Exercises how an XML document engine reads, from text handed to it and from files, and judges
 * the result mostly by the XML, the text or the error that comes back out. A typical test makes a
 * document with flags such as AllowDtd, Preserve, Resolve or Validate, feeds it input, then
 * compares what is written, selected or reported by Error(). File tests write into a temporary
 * folder, and several rewrite or delete a file between two loads, so their steps depend on order.
 * Some tests fork: one child holds a lease on a file while the load runs, another performs loads
 * with /proc unmounted and can answer only through its exit code.
 */
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>

#include "platform/win32/Steering.h"
#include "platform/xml/Parser.h"
#include "tests/platform/xml/Engine.h"
#include "tests/platform/xml/Schemas.h"
#include "tests/support/AddressSpace.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

/// More names than a parse has room for at first, many alike but for their prefix or namespace.
std::string ManyNames() {
    // Each # becomes the round's number, so round 7 gives elements e7, p:e7 and q:e7 and
    // attributes a7, p:a7 and q:a7. Forty rounds make 80 distinct local names, and each recurs
    // under other prefixes, so a lookup that compared only the local part would mix them up on
    // writing.
    constexpr std::string_view Pattern = "<e# a#=\"1\" p:a#=\"2\"><p:e#/><q:e# q:a#=\"3\" a#=\"4\"/></e#>";
    std::string xml = "<r xmlns:p=\"urn:p\" xmlns:q=\"urn:q\">";
    for (int i = 0; i < 40; ++i) {
        for (const char c : Pattern) {
            xml += c == '#' ? std::to_string(i) : std::string(1, c);
        }
    }
    xml += "</r>";
    return xml;
}

TEST(Reading, WhatIsReadIsWrittenBackUnchanged) {
    const std::string documents[] = {
        "<r/>",
        "<?xml version='1.0'  standalone='yes' ?>\n\n<!-- a -->\n<?pi data?> <r></r>\n<!--b--> \n",
        "<r>\n\t<a x=\"1 &lt; &quot;2&quot;&#10;\">t &amp; u&#13;</a>\n\t<b> </b><![CDATA[<&]]><![CDATA[]]>\n</r>",
        "<r xmlns=\"urn:a\" xmlns:p=\"urn:&quot;p'\" p:x=\"1\" xml:lang=\"en\"><p:a><b xmlns=\"\"/></p:a></r>",
        "<r><a>&#32;&#10;</a>é😀</r>",
        "<!--x--><!DOCTYPE r [\n <!-- > ' -->\n <!ENTITY e \"]>\"> <?p >?>\n <!ATTLIST r d CDATA "
        "'>'>\n]>\n<!--y--><r/>",
        "<!DOCTYPE r SYSTEM \"unread.dtd\" [<!ENTITY far SYSTEM 'far.xml'>]><r>a&far;&nbsp;b</r>",
        ManyNames(),
    };
    // Three ways must give back the same characters: with layout hidden, with layout preserved,
    // and through a deep clone. Hidden white space must therefore still be kept for writing, and a
    // copy must carry it too.
    for (const std::string& xml : documents) {
        EXPECT_EQ(XmlOf(Parsed(xml, AllowDtd)), xml);
        EXPECT_EQ(XmlOf(Parsed(xml, AllowDtd | Preserve)), xml);
        EXPECT_EQ(XmlOf(Get(Parsed(xml, AllowDtd), &IXMLDOMNode::cloneNode, VARIANT_TRUE)), xml);
    }
}

TEST(Reading, TheLayoutAfterTheRootSurvivesWhereverTheParsersBlocksEnd) {
    // The lengths 3900 to 4099 shift the end of the root by one byte at a time, so a block
    // boundary anywhere in that range falls once on each position around the two line breaks that
    // follow. Text, an attribute, a comment and a processing instruction each take a turn as the
    // padding.
    for (std::size_t length = 3900; length < 4100; ++length) {
        const std::string padding(length, 'x');
        for (const std::string& xml : {"<r>" + padding + "</r>\n\n", "<r a=\"" + padding + "\"/>\n\n",
                                       "<r/><!--" + padding + "-->\n\n", "<r/><?p " + padding + "?>\n\n"}) {
            // Comparing inside ASSERT_TRUE keeps some four thousand characters of padding out of
            // the failure message; the length and the first eight characters are enough to tell
            // which case broke.
            ASSERT_TRUE(XmlOf(Parsed(xml)) == xml) << length << xml.substr(0, 8);
        }
    }
}

TEST(Reading, LiteralWhiteSpaceIsHiddenUnlessItIsPreserved) {
    // Only b and the layout around the children of r hold blanks that count as mere layout. The
    // blank in d comes from a character reference, the one in e from a CDATA section and the first
    // in f stands under xml:space="preserve", so these three stay visible, while g switches back
    // to the default and hides its own.
    const std::string xml =
        "<r>\n <a> x </a>\n <b>\n <c>y</c>\n </b><d>&#32;</d><e><![CDATA[ ]]></e>"
        "<f xml:space=\"preserve\"> <g xml:space=\"default\"> </g></f>\n</r>";
    // Without a DTD there is no content model to consult, so a validating parse must hide exactly
    // the same blanks as a plain one.
    for (const unsigned settings : {0U, unsigned{Validate}}) {
        const Document hidden = Parsed(xml, settings);
        EXPECT_EQ(SelectAll(hidden, "//text()"), " x |y|&#32;|<![CDATA[ ]]>| ");
        EXPECT_EQ(Listed(Children(Select(hidden, "//b"))), "<c>y</c>");
        EXPECT_EQ(TextOf(hidden), "x  y");
        // The text of f has two blanks although the selection above lists only one for its
        // subtree: the blank inside g is hidden as a node but still counts towards the text of f.
        EXPECT_EQ(TextOf(Select(hidden, "//f")), "  ");
        EXPECT_EQ(ValueOf(Select(hidden, "//a/text()")), " x ");
        // Hiding affects navigation, not writing: the layout comes back in full.
        EXPECT_EQ(XmlOf(hidden), xml);
    }
    // The pieces are a line break and blank, then " x ", then a line break, which join to "\n  x
    // \n". The line break after the root is outside the element and adds nothing.
    EXPECT_EQ(TextOf(Parsed("<r>\n <a> x </a>\n</r>\n", Preserve)), "\n  x \n");
}

TEST(Reading, WhiteSpaceThatAnEntityGaveACarriageReturnIsWrittenToReadBackTheSame) {
    const std::string doctype = "<!DOCTYPE r [<!ENTITY d \"&#9;&#13;\">]>";
    // The entity d expands to a tab and a carriage return. A carriage return written literally
    // would be read back as a line feed, so it has to leave as &#13;. In the second case the
    // literal line breaks beside &d; become part of the same run of white space, and the whole run
    // is written as references.
    const std::pair<std::string, std::string> cases[] = {
        {"<r><a/>&d;<a/></r>", "<r><a/>&#9;&#13;<a/></r>"},
        {"<r>\n&d;\n<a/>&d;</r>", "<r>&#10;&#9;&#13;&#10;<a/>&#9;&#13;</r>"},
    };
    for (const auto& [content, written] : cases) {
        for (const unsigned settings : {unsigned{AllowDtd}, AllowDtd | Preserve}) {
            EXPECT_EQ(XmlOf(Parsed(doctype + content, settings)), doctype + written);
            // The written form must be a fixed point: reading it and writing it again changes
            // nothing.
            EXPECT_EQ(XmlOf(Parsed(doctype + written, settings)), doctype + written);
        }
    }
}

TEST(Reading, EntitiesAreExpandedInTheNamespacesOfTheirUse) {
    // The entity m is used twice, under different bindings of p, and itself uses t. Its
    // replacement must be resolved where it is used, so p:a lands in urn:1 the first time and in
    // urn:2 inside c. The default of d goes through the same expansion and turns 'x&t;' into
    // xtext.
    const Document document = Parsed(
        "<!DOCTYPE r [<!ENTITY t 'text'><!ENTITY m '<p:a>&t;</p:a><b/>'><!ATTLIST b d CDATA 'x&t;'>]>"
        "<r xmlns='urn:r' xmlns:p='urn:1' v='&t;'>a&t;b&m;<c xmlns:p='urn:2'>&m;</c></r>",
        AllowDtd);
    // The text around &t; is one node, "atextb", not three: an expanded entity leaves no seam.
    EXPECT_EQ(SelectAll(document, "/*/text() | /*/@v"), "v=\"text\"|atextb");
    EXPECT_EQ(SelectAll(document, "//*[local-name()='a']"),
              "<p:a xmlns:p=\"urn:1\">text</p:a>|<p:a xmlns:p=\"urn:2\">text</p:a>");

    const Node defaulted = Select(document, "//*[namespace-uri()='urn:r']/@d");
    // Starts as the opposite of the expected answer, so a call that writes nothing fails the test.
    VARIANT_BOOL isSpecified = VARIANT_TRUE;
    defaulted->get_specified(&isSpecified);
    EXPECT_EQ(ValueOf(defaulted), "xtext");
    EXPECT_EQ(isSpecified, VARIANT_FALSE);
}

TEST(Reading, ADefaultIsWrittenOnceNothingWouldSupplyItAgain) {
    const std::string xml = "<!DOCTYPE r [<!ATTLIST a d CDATA 'x'>]><r><a/><a/></r>";
    const Document document = Parsed(xml, AllowDtd);
    const Document other;
    // Inserting moves the first a out of its document into one without a doctype. Nothing there
    // declares d, so the value has to be written on the element itself.
    ASSERT_EQ(Insert(other, Select(document, "//a")), S_OK);
    EXPECT_EQ(XmlOf(other), "<a d=\"x\"/>");
    // Taking away the doctype has the same effect on the a that stayed behind: its default can no
    // longer be supplied on a later read and must appear in the tag.
    ASSERT_EQ(Remove(document, Get(document, &IXMLDOMNode::get_firstChild)), S_OK);
    EXPECT_EQ(XmlOf(document), "<r><a d=\"x\"/></r>");
}

TEST(Reading, ADeclarationThatNoTagCouldHoldIsRefusedAlsoAsADefault) {
    // The name xmlns:p:q has two colons and so is no QName. A tag is checked as it is parsed, but
    // a default comes from the declaration, and both routes must end in the same code and the same
    // reason.
    for (const std::string xml :
         {"<r><e xmlns:p:q='urn:x'/></r>", "<!DOCTYPE r [<!ATTLIST e xmlns:p:q CDATA 'urn:x'>]><r><e/></r>"}) {
        const Document document(AllowDtd);
        EXPECT_EQ(document.Parse(xml), XML_E_NOT_WELL_FORMED) << xml;
        EXPECT_EQ(document.Error().reason, "Failed to parse QName 'xmlns:p:'") << xml;
    }
    // A well-formed declaration supplied by default is accepted, and unlike an ordinary defaulted
    // attribute it is written on the element even while the doctype is still there.
    EXPECT_EQ(XmlOf(Parsed("<!DOCTYPE r [<!ATTLIST e xmlns:p CDATA 'urn:x'>]><r><e/></r>", AllowDtd)),
              "<!DOCTYPE r [<!ATTLIST e xmlns:p CDATA 'urn:x'>]><r><e xmlns:p=\"urn:x\"/></r>");
}

TEST(Reading, ADefaultOutOfTheTreeWhenTheDoctypeGoesIsWrittenOnceItIsBack) {
    for (const bool isCopy : {false, true}) {
        SCOPED_TRACE(isCopy ? "a copy" : "the element");
        const Document document = Parsed("<!DOCTYPE r [<!ATTLIST e b CDATA 'default'>]><r><e/></r>", AllowDtd);
        const Node root = Select(document, "r");
        const Node element = Select(document, "//e");
        // The clone is taken while the doctype is still present, so it carries b as a mere
        // default, just as the element itself does.
        const Node outside = isCopy ? Get(element, &IXMLDOMNode::cloneNode, VARIANT_TRUE) : element;
        // The element leaves the tree before the doctype does. A walk over the tree at the
        // doctype's removal cannot reach it, so its default has to be settled when it is inserted
        // again; otherwise b would be lost on writing.
        ASSERT_EQ(Remove(root, element), S_OK);
        ASSERT_EQ(Remove(document, Get(document, &IXMLDOMNode::get_firstChild)), S_OK);
        ASSERT_EQ(Insert(root, outside), S_OK);
        VARIANT_BOOL isSpecified = VARIANT_FALSE;
        Select(document, "//e/@b")->get_specified(&isSpecified);
        EXPECT_EQ(isSpecified, VARIANT_TRUE);
        EXPECT_EQ(XmlOf(document), "<r><e b=\"default\"/></r>");
    }
}

TEST(Reading, AnErrorSaysWhatAndWhereAndLeavesTheDocumentAlone) {
    const struct {
        std::string xml;
        HRESULT code;
        LONG line;
        std::string sourceText, reason;
    } cases[] = {
        {"", XML_E_NOT_WELL_FORMED, 1, "", "empty"},
        {"<r>\n <a></b>\r\n</r>", XML_E_NOT_WELL_FORMED, 2, " <a></b>", "mismatch"},
        {"<r>\n<p:a/></r>", XML_E_NOT_WELL_FORMED, 2, "<p:a/></r>", "prefix p"},
        {"<r/>\n<r/>", XML_E_NOT_WELL_FORMED, 2, "<r/>", "Extra content"},
        {"<r>&nothing;</r>", XML_E_NOT_WELL_FORMED, 1, "<r>&nothing;</r>", "nothing"},
        {"<!DOCTYPE r []><r/>", XML_E_DTD_PROHIBITED, 1, "<!DOCTYPE r []><r/>", "prohibited"},
        {"<r>" + Repeated("\n", 70000) + "<é</r>", XML_E_NOT_WELL_FORMED, 70001, "<é</r>", ""},
        {"<r>" + Repeated("é", 5000), XML_E_NOT_WELL_FORMED, 1, "<r>" + Repeated("é", 118), ""},
    };
    // One document serves all the cases, so each failed parse must leave the old content in place
    // for the check that follows it, and the error must be replaced rather than added to.
    const Document document = Parsed("<old/>");
    for (const auto& [xml, code, line, sourceText, reason] : cases) {
        EXPECT_EQ(document.Parse(xml), code) << sourceText;
        EXPECT_EQ(document.Error().line, line);
        EXPECT_EQ(document.Error().sourceText, sourceText);
        EXPECT_THAT(document.Error().reason, HasSubstr(reason));
        EXPECT_EQ(XmlOf(document), "<old/>");
    }
    // A document that has failed repeatedly must still accept good input, and only then is the old
    // content given up.
    EXPECT_EQ(document.Parse("<new> </new>"), S_OK);
    EXPECT_EQ(Listed(Children(document)), "<new> </new>");
}

TEST(Reading, AnInternalSubsetBehindTheDoctypeIsRefused) {
    // In the XML grammar the internal subset comes before the > that closes the doctype. Here it
    // follows, so the bracket stands outside, and even an empty pair of brackets must be refused
    // although DTDs are allowed.
    for (const std::string xml :
         {"<!DOCTYPE d>[<!ATTLIST d a CDATA 'v'>]><d/>", "<!DOCTYPE d>[<!ENTITY e SYSTEM \"x\">]><d>&e;</d>",
          "<!DOCTYPE d SYSTEM 'd'>[]><d/>"}) {
        const Document document(AllowDtd);
        EXPECT_EQ(document.Parse(xml), XML_E_NOT_WELL_FORMED) << xml;
        EXPECT_THAT(document.Error().reason, HasSubstr("internal subset")) << xml;
    }
}

TEST(Reading, TextIsAlreadyDecodedAndMustBeWhole) {
    // The caller passes characters, not bytes, so a declared UTF-16 must not trigger a second
    // decoding. The encoding is also left out of what is written, since it no longer describes the
    // text.
    EXPECT_EQ(XmlOf(Parsed("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>é</r>")), "<?xml version=\"1.0\"?><r>é</r>");
    const Document document;
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    // The second emoji is spelled as a surrogate pair and must come out as the same character as
    // the first.
    document->loadXML(Bstr(L"<r>😀\xD83D\xDE00</r>").Get(), &isLoaded);
    EXPECT_EQ(TextOf(document), "😀😀");
    document->loadXML(Bstr(L"<r>\n\xD83D</r>").Get(), &isLoaded);
    EXPECT_EQ(document.Error().line, 2);
}

TEST(Reading, AnEntityThatWouldVanishFromAnAttributeIsAnError) {
    // The external subset is not read here, so nbsp has no known value. In element content such a
    // reference can stay as a node and be written back, but here the parse must fail instead of
    // silently yielding an empty attribute.
    EXPECT_EQ(Document(AllowDtd).Parse("<!DOCTYPE r SYSTEM 'unread.dtd'><r a='&nbsp;'/>"), XML_E_NOT_WELL_FORMED);
}

TEST(Reading, AFileIsFoundUnderEachOfItsNames) {
    const TemporaryFolder folder;
    // The file's real name contains a blank, a literal %20 and a colon. A plain path must be taken
    // as it stands, while the URL form spells the percent sign as %25 and is decoded exactly once:
    // b%2520c becomes b%20c.
    const std::string path = folder.Write("a b%20c:d.xml", "<r/>");
    const std::string plain = folder.Write("é.xml", "<r/>");
    std::string win32 = "C:" + plain;
    std::replace(win32.begin(), win32.end(), '/', '\\');
    for (const std::string& name : {path, win32, "\\\\?\\" + win32, "FILE://" + (folder / "a%20b%2520c:d.xml").string(),
                                    "file:///C:" + plain, "file://localhost" + plain}) {
        EXPECT_EQ(Document().Load(name), S_OK) << name;
    }

    const Document document;
    // This is the name that decoding the plain path would yield; no such file exists, and the
    // error must carry the name that was asked for.
    EXPECT_EQ(document.Load(folder / "a b c:d.xml"), INET_E_OBJECT_NOT_FOUND);
    EXPECT_EQ(document.Error().url, folder / "a b c:d.xml");
    // Decoded, %00 is a null character. A C string would end there and name the existing é.xml, so
    // the load must fail rather than open that file.
    EXPECT_EQ(document.Load("file://" + plain + "%00.txt"), INET_E_OBJECT_NOT_FOUND);
    EXPECT_EQ(document.Load("ftp://127.0.0.1/a.xml"), INET_E_UNKNOWN_PROTOCOL);
    EXPECT_TRUE(FAILED(document.Load(folder.Path())));
    EXPECT_TRUE(FAILED(document.Load("")));
}

TEST(Reading, AFileIsReadInItsOwnEncoding) {
    const TemporaryFolder folder;
    const Document document;
    // Byte 80 is the euro sign in windows-1252. The expected output also shows the encoding
    // dropped from the declaration and \r\n turned into a single line feed.
    EXPECT_EQ(document.Load(folder.Write("a", "<?xml version='1.0' encoding='windows-1252'?>\r\n<r>\x80</r>")), S_OK);
    EXPECT_EQ(XmlOf(document), "<?xml version='1.0'?>\n<r>€</r>");
    // The mark FE FF announces big-endian UTF-16, where the bytes 20 AC are the euro sign. The s
    // suffix matters: without it the string would end at the first null byte.
    EXPECT_EQ(document.Load(folder.Write("a", "\xFE\xFF\0 \0<\0r\0>\x20\xAC\0<\0/\0r\0>"s)), S_OK);
    EXPECT_EQ(XmlOf(document), " <r>€</r>");
    // The little-endian UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer
    // one must be recognised first; otherwise two null characters would precede the root.
    EXPECT_EQ(document.Load(folder.Write("a", "\xFF\xFE\0\0<\0\0\0r\0\0\0/\0\0\0>\0\0\0"s)), S_OK);

    EXPECT_EQ(document.Load(folder.Write("a", "<?xml version='1.0' encoding='ISO-8859-1'?>\n<r>\xE9</x>")),
              XML_E_NOT_WELL_FORMED);
    // The excerpt is converted from the file's encoding too: byte E9 is shown as é.
    EXPECT_EQ(document.Error().sourceText, "<r>é</x>");
    // Each input breaks its encoding in another way: E9 starts a UTF-8 sequence that < cannot
    // continue, a null byte after the root must not hide what follows it, the third names no known
    // encoding, and in Shift_JIS the lead byte 81 cannot be followed by 20.
    for (const std::string& bytes : {"<r>\xE9</r>"s, "<r/>\0<lost/>"s, "<?xml version='1.0' encoding='nonsense'?><r/>"s,
                                     "<?xml version='1.0' encoding='Shift_JIS'?><r>\x81\x20</r>"s}) {
        EXPECT_EQ(document.Load(folder.Write("a", bytes)), XML_E_NOT_WELL_FORMED) << bytes;
    }
}

TEST(Reading, AFailedReadIsNotTakenForTheEndOfTheFile) {
    const TemporaryFolder folder;
    // If a failed read passed for the end of the file, a document cut short could be taken as
    // whole. The load has to return the device's own error.
    const auto failure = Steering::FailCall("read", 2, ERROR_IO_DEVICE);
    EXPECT_EQ(Document().Load(folder.Write("a.xml", "<r/>")), HRESULT_FROM_WIN32(ERROR_IO_DEVICE));
}

// libxml2 reports the limit of its input buffer as a shortage of memory, and a shortage of memory in the same way.
TEST(Reading, AShortageOfMemoryIsNotTakenForTheInputLimit) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run in a bounded address space";
#endif
    xmlError shortage{};
    shortage.domain = XML_FROM_IO;
    shortage.code = XML_ERR_NO_MEMORY;
    // The value is 600 MiB. With memory to spare, a shortage reported that far into the input
    // means the limit; the same error at 300 MiB does not.
    constexpr std::uint64_t PastHalfTheLimit = std::uint64_t{600} << 20;
    EXPECT_TRUE(Platform::Xml::MeetsInputLimit(shortage, PastHalfTheLimit));
    EXPECT_FALSE(Platform::Xml::MeetsInputLimit(shortage, PastHalfTheLimit / 2));
    // The address space is bounded in a child process, because the test process could not go on
    // with no room left. There the same error at the same position must be judged a real shortage,
    // which the child reports as exit code 0.
    EXPECT_EXIT(
        {
            LeaveRoom(0);
            std::_Exit(Platform::Xml::MeetsInputLimit(shortage, PastHalfTheLimit) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Reading, APipeThatTheHostNamesIsTakenAtOnceForAMissingFile) {
    const TemporaryFolder folder;
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Opening a pipe for reading normally blocks until a writer appears, so the read runs on
    // another thread with five seconds to answer.
    const auto answer = [&](const std::function<HRESULT()>& read) {
        auto result = std::async(std::launch::async, read);
        if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "the read waits for a writer";
            // Opening the write end releases a reader that is stuck. Without this, get() below
            // would wait for ever and hang the whole run instead of reporting one failure.
            // O_NONBLOCK keeps this open from blocking in its turn if no reader is there.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        }
        return result.get();
    };
    EXPECT_EQ(Document().Load(folder / "missing.xml"), INET_E_OBJECT_NOT_FOUND);
    EXPECT_EQ(answer([&] { return Document().Load(pipe); }), INET_E_OBJECT_NOT_FOUND);
    // A schema cache reads files as well and must refuse the pipe just as promptly.
    EXPECT_EQ(answer([&] { return AddFile(MakeCache(), "", pipe); }), INET_E_OBJECT_NOT_FOUND);
}

/// A process that holds a lease on a file, as a file server does for its clients, and gives it up when another process
/// opens the file. It ends with the test.
class Lease {
public:
    // Returns only after the child has reported through the pipe that its lease is in place, so a
    // load that follows is sure to meet it.
    explicit Lease(const std::string& path) {
        int ready[2];
        EXPECT_EQ(pipe2(ready, O_CLOEXEC), 0);
        m_holder = fork();
        if (m_holder == 0) {
            Hold(path, ready[1]);
        }
        // The parent must give up its copy of the write end. If the child then dies without a
        // lease, read() sees the end of the pipe and returns 0 instead of blocking.
        close(ready[1]);
        char held = 0;
        EXPECT_EQ(read(ready[0], &held, 1), 1) << "no lease";
        close(ready[0]);
    }
    // A copy would kill and reap the same process a second time.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    ~Lease() {
        // The child never returns from its wait on its own, so it is killed, and waitpid() then
        // keeps it from staying behind as a zombie.
        kill(m_holder, SIGKILL);
        waitpid(m_holder, nullptr, 0);
    }

private:
    // Only system calls, as after a fork of a process with threads.
    [[noreturn]] static void Hold(const std::string& path, int ready) {
        sigset_t broken;
        sigemptyset(&broken);
        sigaddset(&broken, SIGIO);
        // The kernel announces a broken lease with SIGIO, whose default action ends the process.
        // It is blocked before the lease is taken, so that even an early signal stays pending
        // until sigwait() collects it.
        sigprocmask(SIG_BLOCK, &broken, nullptr);
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A write lease is broken by any other open, even one for reading, whereas a read lease
        // would let a reader through unnoticed. The byte is sent only once the lease is held.
        if (fcntl(file, F_SETLEASE, F_WRLCK) != 0 || write(ready, "1", 1) != 1) {
            std::_Exit(1);
        }
        int signal = 0;
        sigwait(&broken, &signal);
        // This lets the waiting open go ahead. The process then sleeps until the destructor kills
        // it.
        fcntl(file, F_SETLEASE, F_UNLCK);
        pause();
        std::_Exit(0);
    }

    pid_t m_holder = -1;
};

TEST(Reading, AFileUnderALeaseIsReadOnceTheLeaseIsGivenUp) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("a.xml", "<r>leased</r>");
    // On Linux an open with O_NONBLOCK fails with EWOULDBLOCK while a lease is being broken. A
    // loader that opens that way to avoid hanging on pipes must still try again here, not report
    // the file as unreadable.
    const Lease lease(path);
    const Document document;
    ASSERT_EQ(document.Load(path), S_OK) << document.Error().reason;
    EXPECT_EQ(TextOf(document), "leased");
}

// Must differ from the codes a check can return, here 0 to 3, so that a missing privilege is not
// mistaken for a failed case.
constexpr int CannotHideProc = 77;

/// Runs `check` in a child process that sees no /proc, as in a container that mounts none, and returns the code that
/// the child ends with. An alarm ends a child that hangs.
int ExitCodeWithoutProc(const std::function<int()>& check) {
    constexpr unsigned Limit = 60;
    const pid_t child = fork();
    if (child == 0) {
        alarm(Limit);
        // The order matters. The child first gets a mount namespace of its own, then makes its
        // mounts private so that the unmount does not spread back to the host, and only then
        // detaches /proc. The last test confirms that nothing else is still visible there. Any
        // step that fails stops the chain and leads to CannotHideProc.
        const bool hidden = unshare(CLONE_NEWNS) == 0 &&
                            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                            umount2("/proc", MNT_DETACH) == 0 && access("/proc/self", F_OK) != 0;
        // _Exit skips destructors and exit handlers, so the child does not kill the lease holder
        // or remove the temporary folder that the parent still uses.
        std::_Exit(hidden ? check() : CannotHideProc);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 128 plus its number, so the alarm, SIGALRM or 14, shows up
    // as 142.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Reading, AFileIsReadAndAPipeRefusedWhereNoProcIsMounted) {
    const TemporaryFolder folder;
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    const struct {
        std::string path;
        HRESULT result;
        std::string text;
    } cases[] = {
        {folder.Write("a.xml", "<r>read</r>"), S_OK, "read"},
        {pipe, INET_E_OBJECT_NOT_FOUND, ""},
        {folder.Write("b.xml", "<r>leased</r>"), S_OK, "leased"},
    };
    const Lease lease(cases[2].path);
    // Expectations that fail in the child would not reach the parent, so the index of the first
    // wrong case is returned plus one, leaving 0 for success.
    const int code = ExitCodeWithoutProc([&] {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Document document;
            if (document.Load(cases[i].path) != cases[i].result || TextOf(document) != cases[i].text) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    });
    if (code == CannotHideProc) {
        GTEST_SKIP() << "this process may not unmount /proc in a mount namespace of its own";
    }
    // Code 2 stands for cases[1], the pipe. Codes outside the table, such as 142 for a hang, print
    // no path.
    EXPECT_EQ(code, 0) << (code > 0 && code <= static_cast<int>(std::size(cases)) ? cases[code - 1].path : "");
}

TEST(Reading, ExternalPartsAreSoughtFromWhereTheyAreDeclared) {
    const TemporaryFolder folder;
    // Each reference is relative to the file that declares it: sub/more.ent is sought from dtd,
    // and a%20part.xml from dtd/sub, not from the folder of the document. The INCLUDE section is
    // legal only in an external part.
    folder.Write("dtd/main.dtd", "<!ENTITY % more SYSTEM 'sub/more.ent'>%more;<!ATTLIST r d CDATA 'x'>");
    folder.Write("dtd/sub/more.ent", "<![INCLUDE[<!ENTITY part SYSTEM 'a%20part.xml'>]]>");
    folder.Write("dtd/sub/a part.xml", "<?xml encoding='ISO-8859-1'?><a>\xE9</a>");
    const auto path = folder.Write("a.xml", "<!DOCTYPE r SYSTEM 'dtd\\main.dtd'><r xmlns='urn:r'>&part;&part;</r>");

    const Document document(AllowDtd | Resolve);
    ASSERT_EQ(document.Load(path), S_OK) << document.Error().reason;
    // Both uses of the entity produce an element of their own, in the default namespace of the
    // place of use, and byte E9 is decoded by the part's own declaration.
    EXPECT_EQ(SelectAll(document, "/*/@d | /*/*"), "d=\"x\"|<a xmlns=\"urn:r\">é</a>|<a xmlns=\"urn:r\">é</a>");

    // A missing entity that the content uses fails the load. A missing external subset does not,
    // unless the document is to be validated, because then the declarations are indispensable.
    std::filesystem::remove(folder / "dtd/sub/a part.xml");
    EXPECT_EQ(document.Load(path), INET_E_OBJECT_NOT_FOUND);
    std::filesystem::remove(folder / "dtd/main.dtd");
    EXPECT_EQ(document.Load(path), S_OK);
    EXPECT_EQ(Document(AllowDtd | Resolve | Validate).Load(path), INET_E_OBJECT_NOT_FOUND);
}

TEST(Reading, AnExternalPartMayBeginOnlyWithAWellFormedTextDeclaration) {
    const TemporaryFolder folder;
    const auto path = folder.Write("a.xml", "<!DOCTYPE r SYSTEM 'r.dtd' [<!ENTITY e SYSTEM 'e.ent'>]><r>&e;</r>");
    // Puts the given text at the very start of both external parts, ahead of content that is valid
    // on its own, so that the outcome depends on the declarations alone.
    const auto read = [&](const std::string& dtd, const std::string& entity) {
        folder.Write("r.dtd", dtd + "<!ELEMENT r (#PCDATA)>");
        folder.Write("e.ent", entity + "text");
        const Document document(AllowDtd | Resolve | Validate);
        const HRESULT result = document.Load(path);
        return std::pair(result, document.Error().reason);
    };
    // In a text declaration the version may be left out but the encoding may not, and the version
    // comes first. The document's own XML declaration has it the other way round: version
    // required, encoding optional.
    const std::string good[] = {"", "<?xml encoding='UTF-8'?>", "<?xml version=\"1.0\" encoding='ISO-8859-1' ?>",
                                "<?xml\tversion='1.0'\nencoding='UTF-8'?>"};
    for (const std::string& declaration : good) {
        EXPECT_EQ(read(declaration, declaration), std::pair(S_OK, ""s)) << declaration;
    }
    EXPECT_EQ(read("<?xml version='1.1' encoding='UTF-8'?>", "").first, S_OK);

    const std::pair<std::string, std::string> bad[] = {
        {"<?xml version='1.0' encoding='UTF-8' standalone='yes'?>", "'?>' expected"},
        {"<?xml version='1.0'?>", "Missing encoding in text declaration"},
        {"<?xml standalone='no'?>", "Missing encoding in text declaration"},
        {"<?xml encoding='UTF-8' version='1.0'?>", "'?>' expected"},
        {"<?xml version='2.0' encoding='UTF-8'?>", "expecting version"},
        {"<?xml encoding='UTF-8'?><?xml encoding='UTF-8'?>", "XML declaration allowed only at the start"},
    };
    for (const auto& [declaration, reason] : bad) {
        // Each bad declaration is tried first in the DTD and then in the entity, with the other
        // part left clean, and the message must name the part at fault.
        for (const auto& [dtd, entity] : {std::pair(declaration, ""s), std::pair(""s, declaration)}) {
            const auto [result, said] = read(dtd, entity);
            EXPECT_EQ(result, XML_E_NOT_WELL_FORMED) << dtd << entity;
            EXPECT_THAT(said, HasSubstr(reason)) << dtd << entity;
            EXPECT_THAT(said, HasSubstr(dtd.empty() ? "e.ent" : "r.dtd"));
        }
    }
    // Version 1.1 is accepted at the head of the external subset above, but in an entity it does
    // not match the document's version and is refused.
    EXPECT_EQ(read("", "<?xml version='1.1' encoding='UTF-8'?>"),
              std::pair(XML_E_NOT_WELL_FORMED,
                        "In \"" + (folder / "e.ent").string() + "\": Version mismatch between document and entity."));
    // A blank in front means that the declaration is no longer at the start of the part.
    EXPECT_EQ(read("", " <?xml encoding='UTF-8'?>").first, XML_E_NOT_WELL_FORMED);
}

/// As a host's parse of UTF-8 reads them: the bytes as they stand, whatever they declare.
HRESULT ParseFile(const Document& document, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Null bytes survive here, and the size is passed along with the pointer, so the UTF-16 case
    // below reaches the parser whole.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ComPtr<IXMLDOMUtf8Document> engine;
    EXPECT_EQ(document.Query(engine), S_OK);
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    engine->loadUtf8(bytes.data(), bytes.size(), &isLoaded);
    return document.Error().code;
}

TEST(Reading, TheExternalPartsAndTheBytesAreJudgedAsTheDocumentWouldBe) {
    const struct {
        std::string what;
        std::vector<std::pair<std::string, std::string>> parts;
        std::string xml;
        bool isParsed;
        HRESULT code;
        std::string reason;
    } cases[] = {
        {"an encoding that is no name, though a converter takes it",
         {{"r.dtd", "<?xml encoding=\"UTF-\xFE-8\"?><!ELEMENT r (#PCDATA)>"}},
         "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>",
         false,
         XML_E_NOT_WELL_FORMED,
         "r.dtd\": String not closed"},
        {"the same in an entity",
         {{"e.ent", "<?xml encoding=\"UTF-\xFE-8\"?>text"}},
         "<!DOCTYPE r [<!ELEMENT r (#PCDATA)><!ENTITY e SYSTEM \"e.ent\">]><r>&e;</r>",
         false,
         XML_E_NOT_WELL_FORMED,
         "e.ent\": String not closed"},
        {"a parameter entity that an entity's value names and nothing declares",
         {{"r.dtd", "<!ENTITY % e \"%u;\"><!ELEMENT r (#PCDATA)>"}},
         "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>",
         false,
         XML_E_NOT_VALID,
         "PEReference: %u; not found"},
        {"a system literal with a blank at its end",
         {{"b.ent", "text"}},
         "<!DOCTYPE r [<!ELEMENT r (#PCDATA)><!ENTITY e SYSTEM \"b.ent \">]><r>&e;</r>",
         false,
         INET_E_OBJECT_NOT_FOUND,
         "b.ent \": No such file"},
        {"UTF-16 with neither a mark nor a declaration, loaded",
         {},
         "<\0r\0/\0>\0"s,
         false,
         XML_E_NOT_WELL_FORMED,
         "Char 0x0"},
        {"the same, parsed", {}, "<\0r\0/\0>\0"s, true, XML_E_NOT_WELL_FORMED, "Char 0x0"},
    };
    for (const auto& [what, parts, xml, isParsed, code, reason] : cases) {
        // A folder for each case keeps the parts of one from being found by the next, which
        // matters where a file is meant to be missing.
        const TemporaryFolder folder;
        for (const auto& [name, bytes] : parts) {
            folder.Write(name, bytes);
        }
        const auto path = folder.Write("a.xml", xml);
        const Document document(AllowDtd | Resolve | Validate);
        // The two UTF-16 cases hold the same bytes and differ only in this choice. With no mark or
        // declaration the bytes count as UTF-8, so the null after < is an illegal character either
        // way.
        EXPECT_EQ(isParsed ? ParseFile(document, path) : document.Load(path), code) << what;
        EXPECT_EQ(document.Error().line, 1) << what;
        EXPECT_THAT(document.Error().reason, HasSubstr(reason)) << what;
    }

    // Only a validating read holds an undeclared parameter entity against the document, where its external subset
    // could have declared it, as libxml2 does.
    const TemporaryFolder folder;
    folder.Write("r.dtd", "<!ENTITY % e \"%u;\"><!ELEMENT r (#PCDATA)>");
    EXPECT_EQ(Document(AllowDtd | Resolve).Load(folder.Write("a.xml", "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>")), S_OK);
    EXPECT_EQ(Document(AllowDtd).Parse("<!DOCTYPE r SYSTEM \"r.dtd\" [%u;]><r/>"), S_OK);
}

TEST(Reading, TheDocumentTypeListsItsEntitiesAndNotations) {
    // The second declaration of t must be ignored, as the first one binds, and the parameter
    // entity p is no general entity. That leaves t at index 0 and pic at index 1, so index 2
    // yields nothing.
    const Document document = Parsed(
        "<!DOCTYPE r [<!NOTATION gif PUBLIC 'pub'><!ENTITY % p ''><!ENTITY t 'text'><!ENTITY t 'again'>"
        "<!ENTITY pic SYSTEM 'a.gif' NDATA gif>]><r/>",
        AllowDtd);
    const auto doctype = Get<IXMLDOMDocumentType>(document, &IXMLDOMDocument::get_doctype);
    const auto entities = Get<IXMLDOMNamedNodeMap>(doctype, &IXMLDOMDocumentType::get_entities);
    const auto notations = Get<IXMLDOMNamedNodeMap>(doctype, &IXMLDOMDocumentType::get_notations);
    EXPECT_EQ(TextOf(Get(entities, &IXMLDOMNamedNodeMap::get_item, 0)), "text");
    EXPECT_FALSE(Get(entities, &IXMLDOMNamedNodeMap::get_item, 2));
    EXPECT_TRUE(FAILED(entities->removeNamedItem(Wide("t").Get(), Node().Receive())));

    Variant id;
    const auto picture = Get(entities, &IXMLDOMNamedNodeMap::getNamedItem, Wide("pic").Get()).As<IXMLDOMEntity>();
    EXPECT_EQ(GetText(picture, &IXMLDOMEntity::get_notationName), "gif");
    // The entity pic is declared with a system identifier only, so there is no public one to
    // return, and S_FALSE says so without being a failure.
    EXPECT_EQ(picture->get_publicId(id.Receive()), S_FALSE);
    EXPECT_FALSE(Get(picture, &IXMLDOMNode::get_parentNode));
    Get(notations, &IXMLDOMNamedNodeMap::get_item, 0).As<IXMLDOMNotation>()->get_publicId(id.Receive());
    EXPECT_EQ(id.View(), L"pub");

    const Node reference =
        AsNode(Get<IXMLDOMEntityReference>(document, &IXMLDOMDocument::createEntityReference, Wide("t").Get()));
    ASSERT_EQ(Insert(Select(document, "/r"), reference), S_OK);
    // The reference counts as its replacement text in the query but is still written as &t;.
    EXPECT_EQ(SelectAll(document, "/r[. = 'text']"), "<r>&t;</r>");
    // What stands below a reference belongs to the declaration, so it cannot be changed through
    // the reference.
    EXPECT_TRUE(FAILED(Get(reference, &IXMLDOMNode::get_firstChild)->put_text(Wide("x").Get())));
}

}  // namespace
}  // namespace Engine
