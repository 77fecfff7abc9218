// Each allocation fails in turn. The address sanitizer finds what leaks on the way, libxml2's memory included.
#include <optional>

#include "tests/dom/Host.h"
#include "tests/support/FailEachAllocation.h"
#include "tests/support/HttpServer.h"

using namespace DOM;

namespace {

/// Whether the work says that it succeeded, and throws none of the library's failures.
template <typename Work>
bool Succeeds(Work work) {
    // An exception of any other type leaves this function uncaught, so it is not counted as a
    // refusal.
    try {
        return static_cast<bool>(work());
    } catch (const IDOMException&) {
        return false;
    } catch (const SystemException::Win32&) {
        return false;
    } catch (const _com_error&) {
        return false;
    }
}

class OutOfMemory : public Host {
protected:
    /// After each failure the document holds what it held, or what a success leaves, and a second try succeeds.
    template <typename Work>
    void Check(
        Work work, const Action& prepare = [] {}) {
        // Every round begins with a new document, so nothing that an earlier failure left behind
        // can help or spoil the next one. start is called outside run, which leaves only the work
        // itself inside.
        const auto start = [&] {
            document = NewDocument();
            Given("<old xmlns:p='urn:p'><p:a b='1'>text</p:a></old>");
            prepare();
        };
        // One undisturbed pass records both permitted states: what the document holds before the
        // work and what it holds after a success.
        start();
        const std::wstring before = Xml(document);
        ASSERT_TRUE(work());
        const std::wstring after = Xml(document);
        FailEachAllocation([&](auto run) {
            start();
            bool succeeded = false;
            run([&] { succeeded = Succeeds(work); });
            // A failure may strike after the change is complete. In Editing, for instance, the new
            // element may already be in the tree, and a second try would append another. So the
            // work is repeated only while the document still equals before. A half-made change
            // matches neither state and fails the comparison below.
            if (!succeeded && Xml(document) == before) {
                EXPECT_TRUE(work());
            }
            EXPECT_EQ(Xml(document), after);
        });
    }
};

TEST_F(OutOfMemory, Creating) {
    // The work builds a document of its own and leaves the fixture's alone, so before equals after
    // and each failure is followed by a second try.
    Check([&] {
        const RefPointer<ImpDocument> made = NewDocument();
        return made && made->appendChild(made->createElementNS(L"urn:n", L"n:e"));
    });
}

TEST_F(OutOfMemory, Parsing) {
    const std::string xml = "<?xml version='1.0'?>\n<r xmlns:n='urn:n' a='1'>\n <n:e>é<![CDATA[c]]></n:e><!--c--></r>";
    // The file is written before Check starts, which keeps its allocations out of the rounds.
    const std::wstring path = File("r.xml", xml);
    Check([&] { return Parse(xml); });
    Check([&] { return document->load(path, false); });
}

TEST_F(OutOfMemory, AReadingThatRunsShortSaysSo) {
    const std::string xml = "<r xmlns:n='urn:n' a='1'><n:e>text</n:e></r>";
    const std::wstring path = File("r.xml", xml);
    HttpServer server;
    const std::string url = server.Serve("/r.xml", xml);
    const std::function<bool()> readings[] = {
        [&] { return Parse(xml); },
        [&] { return document->load(path, false); },
        [&] { return document->load(std::wstring(url.begin(), url.end()), false); },
    };
    for (const auto& read : readings) {
        FailEachAllocation([&](auto run) {
            errors.clear();
            // Three outcomes are kept apart: true, false, and empty when the reading threw and no
            // value was assigned. Only a plain false must come with the one record about memory.
            std::optional<bool> isRead;
            run([&] { isRead = read(); });
            if (isRead == false) {
                EXPECT_THAT(errors,
                            testing::ElementsAre(testing::Field(&ParseErrorRecord::reason, L"Memory ran out.")));
            }
        });
    }
}

TEST_F(OutOfMemory, ParsingWithADtd) {
    File("r.dtd", "<!ELEMENT r (e)><!ELEMENT e (#PCDATA)><!ATTLIST e d CDATA 'default' id ID #IMPLIED>");
    const std::wstring path = File("r.xml", "<!DOCTYPE r SYSTEM 'r.dtd' [<!ENTITY m '<e id=\"i\">t</e>'>]><r>&m;</r>");
    for (const bool validates : {false, true}) {
        Check([&] { return document->load(path, false); },
              [&] {
                  // The settings belong to the document, and start replaces that each round, so
                  // they must be made here again. While DTDs are prohibited the DOCTYPE alone
                  // would have the file refused.
                  document->setProhibitDTD(false);
                  document->setValidateOnParse(validates);
              });
    }
}

TEST_F(OutOfMemory, ValidatingAgainstASchema) {
    const std::wstring schema =
        File("t.xsd", Schema("<xs:element name='r'><xs:complexType><xs:sequence>"
                             "<xs:element name='e' type='xs:int' default='7'/></xs:sequence>"
                             "<xs:attribute name='a' default='x'/></xs:complexType></xs:element>"));
    const auto prepare = [&] {
        document->setValidateOnParse(true);
        EXPECT_TRUE(document->setExternalSchemaFile(schema));
    };
    Check([&] { return Parse("<t:r xmlns:t='urn:t'><e/></t:r>"); }, prepare);
    // Check cannot serve here because it demands a success. An allocation that fails during
    // validation must not let the invalid text through, and accepted stays false if the reading
    // throws.
    FailEachAllocation([&](auto run) {
        document = NewDocument();
        prepare();
        bool accepted = false;
        run([&] { accepted = Succeeds([&] { return Parse("<t:r xmlns:t='urn:t'><e>no number</e></t:r>"); }); });
        EXPECT_FALSE(accepted);
    });
}

TEST_F(OutOfMemory, Editing) {
    Check([&] {
        const RefPointer<ImpElement> element = document->createElement(L"new");
        // The length makes the string take heap memory, which adds places where the work can fail.
        element->setAttribute(L"a", L"a value too long for a short string");
        return element->appendChild(document->createTextNode(L"text")) && Root()->appendChild(element);
    });
}

TEST_F(OutOfMemory, Selecting) {
    Check([&] {
        // Each branch of the union finds one node in Check's document: the text, the attribute b
        // and the namespace p. Items count from 0, so item(2) exists only if all three were found.
        const RefPointer<ImpNodeList> found = document->selectNodes(L"//p:a[@b = 1]/text() | //@b | /*/namespace::p");
        return found && found->item(2) && document->selectSingleNode(L"//p:a");
    });
}

TEST_F(OutOfMemory, SavingLeavesTheOldFileOrTheNew) {
    Given("<r><a>text</a></r>");
    const std::string plain = "<r><a>text</a></r>";
    document->setIndentOnSave(true);
    ASSERT_TRUE(SaveAs("r.xml"));
    const std::string indented = folder.Read("r.xml");
    for (const bool indents : {false, true}) {
        FailEachAllocation([&](auto run) {
            // The old file and the path are made anew outside run, so a round meets the same start
            // and only the save can fail.
            RefPointer<std::wstring> path(new std::wstring(File("r.xml", "old")));
            document->setIndentOnSave(indents);
            bool saved = false;
            run([&] { saved = Succeeds([&] { return document->save(path, false); }); });
            // Success must leave a whole new file, in either layout, and failure must leave the
            // three letters of the old one, never something cut short.
            EXPECT_THAT(folder.Read("r.xml"), testing::Conditional(saved, testing::AnyOf(plain, indented), "old"));
            // One entry in the folder means that no temporary file stays beside r.xml, whether or
            // not the save succeeded.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
        });
    }
}

}  // namespace
