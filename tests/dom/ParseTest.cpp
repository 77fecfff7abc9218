/*
 * Feeds strings, raw buffers and files to a document and checks the tree that results, or how the
 * input is refused. A refusal takes one of two forms: the reading returns false and the error
 * callback receives a record, or, for bytes that are no characters at all, it throws and records
 * nothing. The fixture supplies the shared state, namely the document, the folder for files and
 * the list of errors that the callback fills. That list grows over a whole test, so a test either
 * clears it between rounds or checks the total at its end. Many tests send the same bytes through
 * Parse and through load, since both must give the same answer.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "tests/dom/Host.h"

using namespace DOM;
using namespace std::string_literals;

namespace {

using ParseTest = Host;

TEST_F(ParseTest, ReadsEveryEncodingAndLeavesTheBufferLittleEndian) {
    // The declared encoding is wrong for each of these buffers and must be ignored in favour of
    // what the bytes show.
    const std::u32string start = U"<?xml version='1.0' encoding='ISO-8859-1'?><r>é";
    // The digits number the bytes of one unit from the most significant, 1. So "21" and "4321" are
    // little-endian, "12" and "1234" big-endian, and the last two are mixed orders.
    for (const std::string order : {"21", "12", "4321", "1234", "3412", "2143"}) {
        for (const std::u32string mark : {U"", U"\xFEFF"}) {
            SCOPED_TRACE(order + (mark.empty() ? "" : " with a mark"));
            const bool isUtf16 = order.size() == 2;
            // Sixteen-bit units need the surrogate pair spelled out: 0x1F600 less 0x10000 is
            // 0xF600, whose upper ten bits, 0x3D, give 0xD83D and whose lower ten, 0x200, give
            // 0xDE00. A 32-bit unit holds the character whole.
            const std::u32string text = start + (isUtf16 ? U"\xD83D\xDE00" : U"😀") + U"</r>";
            // A NUL ends the text, so the byte behind it is not judged, but it must be left as it was.
            std::string bytes = Encode(mark + text + U'\0', order) + "!";
            ASSERT_TRUE(ParseInPlace(*document, bytes));
            // The document's strings hold the pair even when the input was 32-bit.
            EXPECT_EQ(Xml(Root()), L"<r>é\xD83D\xDE00</r>");
            // The mark keeps its own order. The text and its NUL are turned to little-endian where
            // they lie, and the byte behind the NUL stays.
            EXPECT_EQ(bytes, Encode(mark, order) + Encode(text + U'\0', isUtf16 ? "21" : "4321") + "!");
        }
    }
    EXPECT_EQ(Xml(Given("\xEF\xBB\xBF<r>é</r>")), L"<r>é</r>");
}

TEST_F(ParseTest, NeverCutsAWellFormedBuffer) {
    // Each of these texts is well-formed but holds a second declaration, in a CDATA section, in a
    // comment or behind a NUL. Cutting at it would yield another root or none.
    EXPECT_EQ(Name(Given("<r><![CDATA[<?xml version='1.0'?><inner/>]]></r>")), L"r");
    EXPECT_EQ(Name(Given("<r/><!-- <?xml version='1.0'?> -->")), L"r");
    EXPECT_EQ(Name(Given("<r/>\0<?xml version='1.0'?><stale/>"s)), L"r");
    // A stylesheet instruction starts with the same five characters as a declaration. Cutting
    // there would lose the comment.
    Given("<!--licence--><?xml-stylesheet href='s'?><r/>");
    EXPECT_EQ(document->getFirstChild()->getNodeType(), COMMENT_NODE);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ParseTest, CuttingIsNoWayRoundAProhibitedUnmetOrBrokenDtd) {
    // The DTD wants r to be empty, yet it has content. Were the text cut at the instruction, the
    // DOCTYPE would be gone and the rest would parse without complaint. The text is refused first
    // for having a DTD, then for breaking it.
    const std::string text = "<!DOCTYPE r [<!ELEMENT r EMPTY>]><?xml-stylesheet href='s'?><r>content</r>";
    EXPECT_FALSE(Parse(text));
    document->setProhibitDTD(false);
    document->setValidateOnParse(true);
    EXPECT_FALSE(Parse(text));
    File("broken.dtd", "<!ELEMENT r <<");
    EXPECT_FALSE(
        Parse("<!DOCTYPE r SYSTEM '" + (folder / "broken.dtd").string() + "'><?xml-stylesheet href='s'?><r/>"));
    EXPECT_EQ(errors.size(), 3U);
}

TEST_F(ParseTest, SkipsJunkBeforeTheDeclaration) {
    for (const std::string& junk : {"\n"s, "HTTP/1.1 200 OK\r\n\r\n"s, "\x89\xFF\xC0"s}) {
        // The previous root goes first, so the name found below can only come from this reading.
        document->removeChild(Root());
        EXPECT_EQ(Name(Given(junk + "<?xml version='1.0'?><r/>")), L"r") << junk;
    }
    EXPECT_THAT(errors, testing::IsEmpty());

    EXPECT_FALSE(Parse("junk\n\n\n<?xml version='1.0'?>\n<r></s>"));
    EXPECT_THAT(errors, testing::ElementsAre(testing::Field(&ParseErrorRecord::line, 2)));
    // Behind a byte order mark no junk is skipped.
    EXPECT_FALSE(Parse("\xEF\xBB\xBFjunk<?xml version='1.0'?><r/>"));
}

TEST_F(ParseTest, ANulBeforeTheDeclarationEndsTheText) {
    // The text ends at the first NUL, so the first two are empty and the third is just "a". That
    // is why the reasons differ.
    for (const std::string& junk : {"\0"s, "\0\1\0"s, "a\0b"s}) {
        EXPECT_FALSE(Parse(junk + "<?xml version='1.0'?><r/>")) << junk;
    }
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::Field(&ParseErrorRecord::reason, L"Document is empty"),
                                     testing::Field(&ParseErrorRecord::reason, L"Document is empty"),
                                     testing::Field(&ParseErrorRecord::reason, L"Start tag expected, '<' not found")));
}

TEST_F(ParseTest, NeverCutsMarkup) {
    document->setProhibitDTD(false);
    document->setValidateOnParse(true);
    // Here what precedes the instruction is markup, or what follows the junk is no declaration but
    // only begins like one. In the second text, cutting would drop the element first and accept
    // the remaining r.
    for (const std::string text :
         {"<!DOCTYPE r [<!ELEMENT r EMPTY> <!BOGUS>]><?xml-stylesheet href='s'?><r>not empty</r>",
          " \r\n\t<first/><?xml version='1.0'?><r/>", "<!DOCTYPE html><p><?xml version='1.0'?><r/>",
          "<!-- licence --><?xml version='1.0'?><r/>", "junk<?xml-stylesheet href='s'?><r/>", "junk<?xmlns?><r/>",
          "junk<?xml"}) {
        EXPECT_FALSE(Parse(text)) << text;
    }
    EXPECT_EQ(errors.size(), 7U);
}

TEST_F(ParseTest, SkipsOneByteOrderMarkNeverTwo) {
    for (const std::string order : {"", "21", "12", "4321", "1234", "3412", "2143"}) {
        const std::u32string text = U"\xFEFF\xFEFF<r/>";
        EXPECT_FALSE(Parse(order.empty() ? "\xEF\xBB\xBF\xEF\xBB\xBF<r/>" : Encode(text, order))) << order;
    }
    EXPECT_THAT(errors, testing::Each(testing::Field(&ParseErrorRecord::line, 1)));
    EXPECT_EQ(errors.size(), 7U);
    // Inside the content the same character is ordinary text.
    EXPECT_TRUE(Parse("\xEF\xBB\xBF<r>\xEF\xBB\xBF</r>"));
}

// Its 2 GiB and the engine's copies take several more, and seconds, which the sanitizers make minutes.
TEST_F(ParseTest, ABufferOfMoreThan2GiBIsAnswered) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "too large for the sanitizers";
#endif
    const std::string root = "<r>ok</r>";
    // The root is 9 bytes long, so 2147483648 spaces precede it and the whole has 2147483657
    // bytes, more than a signed 32-bit length can hold (2147483647).
    std::string text((std::size_t{1} << 31) + 9 - root.size(), ' ');
    text += root;
    EXPECT_FALSE(ParseInPlace(*document, text));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0].reason, testing::HasSubstr(L"1 GiB"));
}

TEST_F(ParseTest, BytesThatAreNoCharactersThrowAndKeepTheContent) {
    Given("<kept/>");
    // In UTF-8 these are a lead byte without its followers, an overlong form and an encoded
    // surrogate. In 32-bit units they are a surrogate and two values above 0x10FFFF, the last with
    // its top bit set. The third shows that skipped junk does not spare the rest from this check.
    for (const std::string& bytes :
         {"<r>\xE9</r>"s, "\xEF\xBB\xBF<r>\xC0\xAF</r>"s, "junk<?xml version='1.0'?><r>\xED\xA0\x80</r>"s,
          Encode(U"<r>\xD800</r>", "4321"), Encode(U"<r>\x110000</r>", "1234"), Encode(U"<r>\x80000000</r>", "4321")}) {
        EXPECT_THAT([&] { Parse(bytes); }, testing::Throws<SystemException::Win32>(
                                               testing::Property(&SystemException::Win32::GetSystemCode, 1113U)));
    }
    EXPECT_EQ(Name(Root()), L"kept");
    // This failure is thrown instead of reported, so the callback hears nothing.
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ParseTest, BytesThatEndInHalfACharacterAreRefusedWhereTheyStand) {
    // Each ending is too short for a character: single bytes of a wider unit, or the first half of
    // a surrogate pair. The message must name the bytes in the order in which they stand, whatever
    // the byte order of the text.
    const struct {
        std::string order, end;
        std::wstring named;
    } cases[] = {
        {"21", "x", L"0x78"},
        {"12", "x", L"0x78"},
        {"21", "\0\xD8"s, L"0x00 0xD8"},
        {"12", "\xD8\0"s, L"0xD8 0x00"},
        {"4321", "xyz", L"0x78 0x79 0x7A"},
        {"1234", "x", L"0x78"},
    };
    for (const auto& [order, end, named] : cases) {
        SCOPED_TRACE(order + " " + std::to_string(end.size()));
        const std::string bytes = Encode(U"\xFEFF<r>\n</r>\n", order) + end;
        EXPECT_FALSE(Parse(bytes));
        EXPECT_FALSE(document->load(File("cut.xml", bytes), false));
        for (const ParseErrorRecord& error : errors) {
            EXPECT_EQ(error.reason, L"input conversion failed due to input error, bytes " + named);
            EXPECT_EQ(error.line, 3);
        }
        // The loop above would pass on an empty list, so the count proves that both readings
        // reported.
        EXPECT_EQ(errors.size(), 2U);
        errors.clear();
    }
}

TEST_F(ParseTest, BytesThatCutTheMarkupShortAreNamed) {
    // The cut is smaller than one unit, so a piece of the last character remains. For example ">"
    // in order "4321" is 3E 00 00 00, and without its last byte 3E 00 00 is left to be named.
    const struct {
        std::u32string text;
        std::string order;
        std::size_t cut;
        std::wstring named;
    } cases[] = {
        {U"<r></r>", "4321", 1, L"0x3E 0x00 0x00"},
        {U"\xFEFF<r></r>", "1234", 3, L"0x00"},
        {U"<?xml version='1.0'?><r/>", "21", 1, L"0x3E"},
        {U"\xFEFF<r>\n<", "12", 1, L"0x00"},
    };
    for (const auto& [text, order, cut, named] : cases) {
        SCOPED_TRACE(order + " " + std::to_string(text.size()));
        std::string bytes = Encode(text, order);
        bytes.resize(bytes.size() - cut);
        EXPECT_FALSE(Parse(bytes));
        EXPECT_FALSE(document->load(File("cut.xml", bytes), false));
        EXPECT_THAT(errors,
                    testing::Each(testing::Field(&ParseErrorRecord::reason,
                                                 L"input conversion failed due to input error, bytes " + named)));
        EXPECT_EQ(errors.size(), 2U);
        errors.clear();
    }
    // A fault far from the end is the parser's to name.
    std::string bytes = Encode(U"\xFEFF<r>\n<<e/>\n</r>", "4321");
    bytes.pop_back();
    EXPECT_FALSE(Parse(bytes));
    EXPECT_THAT(errors, testing::ElementsAre(
                            testing::AllOf(testing::Field(&ParseErrorRecord::reason, L"StartTag: invalid element name"),
                                           testing::Field(&ParseErrorRecord::line, 2))));
}

TEST_F(ParseTest, HalfASurrogatePairIsNamedByItsBytesAsLoadNamesThem) {
    for (const std::string order : {"21", "12"}) {
        const std::string bytes = Encode(U"\xFEFF<r>\n\xD800</r>", order);
        EXPECT_FALSE(Parse(bytes));
        EXPECT_FALSE(document->load(File("half.xml", bytes), false));
        ASSERT_EQ(errors.size(), 2U);
        // The two readings are compared with each other: Parse must word the error as load does.
        EXPECT_EQ(errors[0].reason, errors[1].reason);
        EXPECT_EQ(errors[0].line, 2);
        errors.clear();
    }
    // The first fault wins: 0xFFFF stands before the lone surrogate and is the one named.
    EXPECT_FALSE(Parse(Encode(U"\xFEFF<r>\xFFFF\xD800</r>", "21")));
    // The four bytes named begin at the fault: 0xDC00 in little-endian order, then the "<" that
    // follows it.
    EXPECT_FALSE(Parse(Encode(U"\xFEFF<r>\xDC00</r>", "21")));
    EXPECT_THAT(errors, testing::ElementsAre(
                            testing::Field(&ParseErrorRecord::reason, L"Char 0xFFFF out of allowed range"),
                            testing::Field(&ParseErrorRecord::reason,
                                           L"input conversion failed due to input error, bytes 0x00 0xDC 0x3C 0x00")));
}

TEST_F(ParseTest, WhatFollowsANulIsNotJudged) {
    // The suffix s keeps the NUL and what follows in the string, where a plain literal would end.
    // Before the NUL, these leftovers would make the reading throw or fail.
    EXPECT_TRUE(Parse("<r/>\0\xFF"s));
    EXPECT_TRUE(Parse(Encode(U"<r/>\0\xD800"s, "4321")));
    EXPECT_TRUE(Parse(Encode(U"\xFEFF<r/>\0\xD800"s, "21")));
    EXPECT_TRUE(Parse(Encode(U"\xFEFF<r/>\0"s, "4321") + "x"));
}

TEST_F(ParseTest, ARefusedTextIsReportedAndKeepsTheContent) {
    Given("<p:kept xmlns:p='urn:p'/>");
    EXPECT_FALSE(Parse("<r>\n<a></b>\n</r>"));
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].kind, 2);
    // The bad end tag is on the second line, and sourceText is that line without its line feed.
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[0].column, 0);
    EXPECT_EQ(errors[0].sourceText, L"<a></b>");
    EXPECT_NE(errors[0].reason, L"");

    // A null buffer, a byte order mark with nothing behind it and a missing file each add one
    // record, which makes four with the first.
    EXPECT_FALSE(document->parse(nullptr, 0));
    EXPECT_FALSE(Parse("\xFF\xFE"));
    EXPECT_FALSE(document->load((folder / "missing.xml").wstring(), false));
    EXPECT_EQ(errors.size(), 4U);
    // The query needs both the old root and its prefix, so it shows that the refusals replaced
    // neither.
    EXPECT_TRUE(document->selectSingleNode(L"/p:kept"));

    // Without a callback the return value is the only sign of the error, and the count stays at
    // four.
    document->setErrorCallback(nullptr, nullptr);
    EXPECT_FALSE(Parse("<r>"));
    EXPECT_EQ(errors.size(), 4U);
}

TEST_F(ParseTest, LoadTakesAPipeADeviceOrASocketAtOnceForAMissingFile) {
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // The path starts zeroed and the copy leaves its last byte alone, so it stays terminated.
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (folder / "socket").string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the socket does not remove its name from the folder, so the path still leads to a
    // socket file.
    close(socket);

    EXPECT_FALSE(document->load((folder / "missing.xml").wstring(), false));
    ASSERT_EQ(errors.size(), 1U);
    const std::wstring missing = L"Cannot read \"" + (folder / "missing.xml").wstring() + L"\": ";
    EXPECT_TRUE(errors[0].reason.starts_with(missing)) << errors[0].reason;
    for (const std::string& path : {pipe, "/dev/null"s, (folder / "socket").string()}) {
        SCOPED_TRACE(path);
        errors.clear();
        const std::wstring name(path.begin(), path.end());
        // Opening a pipe to read can block until somebody writes. On a thread of its own a load
        // that hangs shows as a timeout and does not stall the whole run.
        auto loaded = std::async(std::launch::async, [&] { return document->load(name, false); });
        if (loaded.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "the load waits";
            // Opening the write end releases a load stuck on the pipe; otherwise get below would
            // wait forever. O_NONBLOCK keeps this open from blocking when nobody reads.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        }
        EXPECT_FALSE(loaded.get());
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].kind, 2);
        EXPECT_EQ(errors[0].reason, L"Cannot read \"" + name + L"\": it is not a regular file.");
    }
}

TEST_F(ParseTest, AnExceptionFromTheCallbackReachesTheHost) {
    // Only this very type satisfies the check below, so an exception that the parser swallowed or
    // turned into one of the library's own would fail the test.
    document->setErrorCallback([](void*, const ParseErrorRecord*) { throw std::range_error("mine"); }, nullptr);
    EXPECT_THROW(Parse("<r>"), std::range_error);
}

TEST_F(ParseTest, LoadHonoursTheDeclaredEncodingAndHidesWhiteSpaceWhereParseKeepsIt) {
    // In UTF-8 the two bytes are é, in ISO-8859-1 they are two characters. The load must give two,
    // as declared. The blanks around a are two text nodes, hence three children after Parse and
    // one after load.
    const std::string text = "<?xml version='1.0' encoding='ISO-8859-1'?><p:r xmlns:p='urn:p'> <a>\xC3\xA9</a> </p:r>";
    EXPECT_EQ(Given(text)->getChildNodes()->getLength(), 3);

    ASSERT_TRUE(document->load(File("r.xml", text), true));
    EXPECT_EQ(Root()->getChildNodes()->getLength(), 1);
    EXPECT_EQ(Get(document->selectSingleNode(L"/p:r/a"), &ImpNode::getText), L"\xC3\xA9");
}

TEST_F(ParseTest, OnlyAValidatingReadOpensExternals) {
    // The root has no attribute of its own, so the default one tells whether r.dtd was opened.
    File("r.dtd", "<!ELEMENT r EMPTY><!ATTLIST r a CDATA 'filled'>");
    const std::wstring path = File("r.xml", "<!DOCTYPE r SYSTEM 'r.dtd'><r/>");
    // With DTDs prohibited the DOCTYPE is refused before validation matters.
    EXPECT_FALSE(document->load(path, false));

    document->setProhibitDTD(false);
    ASSERT_TRUE(document->load(path, false));
    EXPECT_FALSE(Root()->hasAttributes());

    document->setValidateOnParse(true);
    ASSERT_TRUE(document->load(path, false));
    EXPECT_TRUE(Root()->hasAttributes());
}

TEST_F(ParseTest, XPathKnowsThePrefixesOfTheRootWhateverQuotesTheyHold) {
    // The value for sly would declare the prefix a anew if it were put between single quotes, and
    // the one for double would end early between double quotes. Both a:e and sly:e must still find
    // their own elements.
    Given(R"(<r xmlns:a="urn:a" xmlns:sly="urn:x' xmlns:a='urn:z" xmlns:double='urn:"' xmlns:both="urn:'&quot;"
                xmlns:z="urn:z"><a:e/><sly:e/><double:e/><both:e/><z:e/><deep:e xmlns:deep="urn:deep"/></r>)");
    for (const std::wstring name : {L"a:e", L"sly:e", L"double:e", L"z:e"}) {
        EXPECT_EQ(Name(document->selectSingleNode(L"//" + name)), name);
    }
    // A value with both kinds of quotes fits between neither, and deep is declared below the root.
    // Either prefix stays unknown, and the query returns null, not an empty list.
    EXPECT_FALSE(document->selectNodes(L"//both:e"));
    EXPECT_FALSE(document->selectNodes(L"//deep:e"));
}

}  // namespace
