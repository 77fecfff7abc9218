/*
 * Writes small schemas to files, offers them to a document that validates while it parses, and
 * checks what a host sees: whether a document of one element is accepted, which default a name
 * has, and how a refusal is reported. Helpers build the schema text, and the fixture turns it into
 * a file and a question. An added schema stays in force from one parse to the next, so the order
 * of adding, asking and clearing within a test decides its result.
 */
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

const std::string NumberElement = "<xs:element name='r' type='xs:int'/>";

std::string Type(const std::string& name, const std::string& particles, const std::string& attributes = "") {
    return "<xs:complexType name='" + name + "' " + attributes + "><xs:sequence>" + particles +
           "</xs:sequence></xs:complexType>";
}

// The element is optional so that types can refer back to one another without demanding endless
// content.
std::string Child(const std::string& name, const std::string& type) {
    return "<xs:element name='" + name + "' type='t:" + type + "' minOccurs='0'/>";
}

std::string Defaulted(const std::string& name, const std::string& value) {
    return "<xs:element name='" + name + "' type='xs:string' default='" + value + "'/>";
}

class SchemaTest : public Host {
protected:
    SchemaTest() { document->setValidateOnParse(true); }

    bool AddSchema(const std::string& content) const {
        return document->setExternalSchemaLocation(L"urn:t", File("t.xsd", Schema(content)));
    }

    bool Accepts(const std::string& content, const std::string& space = "urn:t") const {
        return Parse("<r xmlns='" + space + "'>" + content + "</r>");
    }

    // Asks in both ways and expects the answers to agree, so an empty string stands for no default
    // in the tests that use this.
    std::wstring DefaultOf(const std::wstring& name) const {
        std::wstring value = Get(document, &ImpDocument::getDefaultValue, L"urn:t", name);
        EXPECT_EQ(document->haveDefaultValue(L"urn:t", name), !value.empty());
        return value;
    }
};

TEST_F(SchemaTest, ValidatesUntilTurnedOffOrCleared) {
    ASSERT_TRUE(AddSchema(NumberElement));
    EXPECT_TRUE(Accepts("1"));
    EXPECT_FALSE(Accepts("x"));
    EXPECT_FALSE(document->load(File("other.xml", "<r xmlns='urn:other'/>"), false));
    EXPECT_THAT(errors, testing::ElementsAre(testing::Field(&ParseErrorRecord::kind, 2),
                                             testing::Field(&ParseErrorRecord::kind, 1)));

    document->setValidateOnParse(false);
    EXPECT_TRUE(Accepts("x"));
    // Validation goes back on before the schemas are cleared, so accepting the bad value
    // afterwards shows the effect of the clearing and not of the switch.
    document->setValidateOnParse(true);
    document->clearExternalSchemas();
    EXPECT_TRUE(Accepts("x"));
}

TEST_F(SchemaTest, FailuresAreThrownAsNegativeLongs) {
    // True for a thrown negative long, the form of a failed HRESULT. No exception, or a long of 0
    // or more, gives false, and an exception of another type leaves the lambda and fails the test.
    const auto throwsHresult = [](const Action& action) {
        try {
            action();
        } catch (const long result) {
            return result < 0;
        }
        return false;
    };
    EXPECT_TRUE(throwsHresult([&] { document->setExternalSchemaLocation(L"urn:t", (folder / "none").wstring()); }));
    EXPECT_TRUE(throwsHresult([&] { AddSchema("<xs:element/>"); }));
    // A schema has to be there before the unknown namespace is asked for; with none added, the
    // namespace would be tried as a location, as the last test shows.
    ASSERT_TRUE(AddSchema(NumberElement));
    EXPECT_TRUE(throwsHresult([&] { document->haveDefaultValue(L"urn:other", L"r"); }));
}

TEST_F(SchemaTest, AFileIsAddedForTheNamespaceOfItsRootElement) {
    const auto schema = [](const std::string& attributes) {
        return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" " + attributes + ">" + NumberElement +
               "</xs:schema>";
    };
    const std::string plain = schema("targetNamespace='urn:t'");
    const std::string longName = "urn:" + std::string(5000, 'n');
    // White space around the name is dropped and a run inside it becomes one space. An attribute
    // in a comment must not count, a DTD that cannot be found must not matter, and an entity is
    // expanded. The row with the byte order mark widens the text char by char, which works because
    // it is plain ASCII.
    const struct {
        std::string bytes, space;
    } cases[] = {
        {plain, "urn:t"},
        {schema(""), ""},
        {schema("targetNamespace=' urn:t '"), "urn:t"},
        {schema("targetNamespace='urn:a \t\n b'"), "urn:a b"},
        {schema("targetNamespace = \"" + longName + "\""), longName},
        {"<!-- targetNamespace=\"urn:wrong\" -->" + plain, "urn:t"},
        {Encode(U"\xFEFF" + std::u32string(plain.begin(), plain.end()), "12"), "urn:t"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + schema("targetNamespace='urn:\xE9'"), "urn:é"},
        {"<!DOCTYPE xs:schema SYSTEM 'missing.dtd'>" + plain, "urn:t"},
        {"<!DOCTYPE xs:schema [<!ENTITY n 'urn:t'>]>" + schema("targetNamespace='&n;'"), "urn:t"},
    };
    for (const auto& [bytes, space] : cases) {
        SCOPED_TRACE(bytes.substr(0, 200));
        document->clearExternalSchemas();
        EXPECT_TRUE(document->setExternalSchemaFile(File("s.xsd", bytes)));
        // Both halves are needed: with no schema in force 1 and x would both pass, and with one
        // for another namespace both would fail.
        EXPECT_TRUE(Accepts("1", space));
        EXPECT_FALSE(Accepts("x", space));
    }
}

TEST_F(SchemaTest, AFileThatIsNoSchemaIsRefusedAndLeavesTheOthersInForce) {
    ASSERT_TRUE(AddSchema(NumberElement));
    EXPECT_FALSE(document->setExternalSchemaFile((folder / "none").wstring()));
    for (const std::string& bytes : {std::string(), std::string("<broken"), std::string("<r targetNamespace='urn:t'/>"),
                                     Schema("<xs:element name='e' type='t:missing'/>")}) {
        EXPECT_FALSE(document->setExternalSchemaFile(File("bad.xsd", bytes))) << bytes;
    }
    EXPECT_TRUE(Accepts("1"));
    EXPECT_FALSE(Accepts("x"));
}

TEST_F(SchemaTest, FindsTheFirstDefaultDepthFirstThroughElementOnlyContent) {
    // The search for "first" passes the global twice, then goes down through r, i and the type
    // inner, where it meets "deep" before the global "shallow". The global twice has no default,
    // so that search goes on to the one in inner.
    ASSERT_TRUE(AddSchema("<xs:element name='twice' type='xs:string'/><xs:element name='r' type='t:outer'/>" +
                          Defaulted("global", "g") + Defaulted("first", "shallow") +
                          Type("outer", Child("i", "inner") + Child("m", "mixed") + "<xs:choice>" +
                                            Defaulted("grouped", "x") + "</xs:choice>") +
                          Type("inner", Defaulted("first", "deep") + Defaulted("twice", "second")) +
                          Type("mixed", Defaulted("inMixed", "x"), "mixed='true'")));

    EXPECT_EQ(DefaultOf(L"global"), L"g");
    EXPECT_EQ(DefaultOf(L"first"), L"deep");
    EXPECT_EQ(DefaultOf(L"twice"), L"second");
    // In turn: inside mixed content, in a choice nested in the sequence, without a default, in the
    // wrong case, and an empty name.
    for (const wchar_t* const name : {L"inMixed", L"grouped", L"r", L"GLOBAL", L""}) {
        EXPECT_EQ(DefaultOf(name), L"") << name;
    }
}

TEST_F(SchemaTest, TheSearchEndsOnRecursiveSharedAndLongChainsOfTypes) {
    constexpr int Length = 3000;
    std::string content = "<xs:element name='r' type='t:type0'/>";
    for (int i = 0; i < Length; ++i) {
        const std::string next = "type" + std::to_string(i + 1);
        // The element back closes a cycle, and a and b lead to the same next type, so the paths
        // double at each level, up to 2 to the power of 3000. The search can end in time only if
        // it does not enter a type again for each path.
        content += Type("type" + std::to_string(i), Child("back", "type0") + Child("a", next) + Child("b", next));
    }
    ASSERT_TRUE(AddSchema(content + Type("type" + std::to_string(Length), Defaulted("last", "found"))));
    EXPECT_EQ(DefaultOf(L"last"), L"found");
    EXPECT_EQ(DefaultOf(L"absent"), L"");
}

TEST_F(SchemaTest, WithoutACacheTheNamespaceIsTakenAsTheLocation) {
    const std::filesystem::path path = folder / "own.xsd";
    File("own.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='" + path.string() + "'>" +
                        Defaulted("e", "v") + "</xs:schema>");
    EXPECT_TRUE(document->haveDefaultValue(path.wstring(), L"e"));
    document->clearExternalSchemas();
    EXPECT_EQ(Get(document, &ImpDocument::getDefaultValue, path.wstring(), L"e"), L"v");

    // Only an offer that reaches the engine makes the cache, whether or not the schema is taken.
    const auto isTakenAsLocationAfter = [&](const Action& offer) {
        // True means that the path was opened as a file. Once an offer has made the cache, the
        // path is just a namespace that the cache does not know, and the lookup throws. A throw
        // from the offer itself would give false too.
        document->clearExternalSchemas();
        try {
            offer();
            return document->haveDefaultValue(path.wstring(), L"e");
        } catch (const long) {
            return false;
        }
    };
    EXPECT_TRUE(isTakenAsLocationAfter([&] { document->setExternalSchemaFile((folder / "none").wstring()); }));
    EXPECT_TRUE(isTakenAsLocationAfter([&] { document->setExternalSchemaFile(File("empty.xsd", "")); }));
    EXPECT_FALSE(isTakenAsLocationAfter([&] { document->setExternalSchemaFile(File("other.xsd", "<r/>")); }));
    EXPECT_FALSE(isTakenAsLocationAfter([&] { AddSchema(NumberElement); }));
}

}  // namespace
