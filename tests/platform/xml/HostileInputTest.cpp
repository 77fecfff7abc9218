/*
 * Gives the engine documents, schemas and server answers that cost far more than their size
 * suggests or that point where they may not, and checks that they are refused with the expected
 * code. Ordinary input close to the same limits must still be accepted, so a limit cannot be
 * tightened unnoticed. Small generators build the DTDs and entities. Quickly times a read within
 * the process, while AnswersInTime runs a check in a child that can be killed if it never ends.
 * The later tests load through an HttpServer whose redirects, pace and answers they choose.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "platform/xml/AttributeLimit.h"
#include "tests/platform/xml/Schemas.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

/// Entities e0 to e12, each ten times the one before; `mark` is "% " for parameter entities.
std::string Tower(const std::string& base, const std::string& mark = "") {
    // With "lol" as the base, e0 has 3 characters, e1 has 30 and e12 has 3 * 10^12, all from less
    // than a kilobyte of declarations.
    std::string entities = "<!ENTITY " + mark + "e0 '" + base + "'>";
    for (int i = 1; i <= 12; ++i) {
        // The internal subset does not allow a parameter entity reference inside a declaration.
        // Written as &#37; the percent sign appears only when the value is stored, and the
        // reference is followed when the entity is used.
        const std::string reference = (mark.empty() ? "&e" : "&#37;e") + std::to_string(i - 1) + ";";
        entities += "<!ENTITY " + mark + "e" + std::to_string(i) + " '" + Repeated(reference, 10) + "'>";
    }
    return entities;
}

std::string WithDtd(const std::string& declarations, const std::string& body) {
    return "<!DOCTYPE r [" + declarations + "]>" + body;
}

/// The descriptors that a program started now is given, as it lists them itself; its listing of them is one.
std::set<int> InheritedDescriptors() {
    // The "e" closes this pipe in programs started later, so one listing does not show up in
    // another. The pointer's deleter calls pclose, which also waits for the command.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> listing(popen("ls /proc/self/fd", "re"), pclose);
    std::set<int> descriptors;
    for (int descriptor = 0; listing && std::fscanf(listing.get(), "%d", &descriptor) == 1;) {
        descriptors.insert(descriptor);
    }
    return descriptors;
}

/// Runs a read that libxml2 could spend minutes on, and checks that it answers within a second.
HRESULT Quickly(const std::function<HRESULT()>& read) {
    // The sanitizers make everything several times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const auto bound = std::chrono::seconds(10);
#else
    const auto bound = std::chrono::seconds(1);
#endif
    const auto start = std::chrono::steady_clock::now();
    const HRESULT result = read();
    // The time is compared only after the read has returned, so this suits reads that are slow but
    // end. For one that may never end there is AnswersInTime.
    EXPECT_LT(std::chrono::steady_clock::now() - start, bound);
    return result;
}

TEST(HostileInput, AmplificationAndDeepNestingAreRefused) {
    const std::string large = Repeated("x", 100000);
    // All 5000 elements have different names but share a namespace of 100004 characters, so
    // keeping the namespace once for each name would take 500 MB.
    std::string manyNames;
    for (int i = 0; i < 5000; ++i) {
        manyNames += "<a" + std::to_string(i) + "/>";
    }
    // The tower with an empty base yields no text at all, yet still asks for 10^12 references to
    // be followed. The large entity makes 500 MB out of about 115 kB. Two entries have entities
    // that lead back to themselves. The last two are about depth: 257 is one more than the 256
    // accepted below, and 200 + 200 is too deep only once the entity is expanded in its place.
    const std::string bombs[] = {
        WithDtd(Tower("lol"), "<r>&e12;</r>"),
        WithDtd(Tower(""), "<r>&e12;</r>"),
        WithDtd(Tower("<a/>"), "<r>&e12;</r>"),
        WithDtd(Tower("lol"), "<r a='&e12;'/>"),
        WithDtd(Tower("lol") + "<!ATTLIST r a CDATA '&e12;'>", "<r/>"),
        WithDtd("<!ENTITY e '" + large + "'>", "<r>" + Repeated("&e;", 5000) + "</r>"),
        WithDtd("<!ATTLIST a d CDATA '" + large + "'>", "<r>" + Repeated("<a/>", 5000) + "</r>"),
        "<r xmlns='urn:" + large + "'>" + manyNames + "</r>",
        WithDtd("<!ENTITY a '<x>&b;</x>'><!ENTITY b '&a;'>", "<r>&a;</r>"),
        WithDtd("<!ENTITY a '&b;'><!ENTITY b '&a;'>", "<r x='&a;'/>"),
        Repeated("<a>", 257) + Repeated("</a>", 257),
        WithDtd("<!ENTITY e '" + Repeated("<a>", 200) + Repeated("</a>", 200) + "'>",
                Repeated("<a>", 200) + "&e;" + Repeated("</a>", 200)),
    };
    for (const std::string& xml : bombs) {
        const Document document(AllowDtd);
        // The message shows the last 60 characters, so an entry must have at least that many. With
        // fewer, the unsigned difference would wrap round and substr would throw.
        EXPECT_EQ(document.Parse(xml), XML_E_LIMIT_EXCEEDED) << document.Error().reason << xml.substr(xml.size() - 60);
    }
    // The base is a comment because the expanded text stands among declarations, where plain text
    // would be an error for another reason.
    EXPECT_TRUE(FAILED(Document(AllowDtd).Parse(WithDtd(Tower("<!--lol-->", "% ") + "%e12;", "<r/>"))));
    EXPECT_TRUE(FAILED(Document(AllowDtd).Parse(WithDtd("<!ELEMENT r " + Repeated("(", 100000) + ">", "<r/>"))));
    EXPECT_EQ(Document().Parse(Repeated("<a>", 256) + Repeated("</a>", 256)), S_OK);
}

TEST(HostileInput, AnElementWithTooManyAttributesIsRefusedAtOnce) {
    const int many = 200000;
    const int limit = 10000;
    // Written attributes, namespace declarations and DTD defaults count together: 5001 defaults
    // and 5000 written ones make 10001. The last two entries are refused although <r/> never uses
    // the entity. In the final one &#34; turns into a quotation mark when the value is stored, so
    // the > after it belongs to the value of b and does not end the tag, and b with the 10000
    // others is one too many.
    const std::pair<std::string, unsigned> refused[] = {
        {"<r" + Numbered(" a#='1'", many) + "/>", 0},
        {"<r><a" + Numbered(" xmlns:p#='urn:x'", many) + "/></r>", 0},
        {WithDtd("<!ATTLIST r" + Numbered(" a# CDATA '1'", many) + ">", "<r/>"), AllowDtd},
        {WithDtd("<!ATTLIST r" + Numbered(" a# CDATA '1'", limit / 2 + 1) + ">",
                 "<r" + Numbered(" b#='1'", limit / 2) + "/>"),
         AllowDtd},
        {"<r" + Numbered(" a#='1'", limit / 2) + Numbered(" xmlns:p#='urn:x'", limit / 2 + 1) + "/>", 0},
        {"<r" + Numbered(" xmlns:p#='urn:x'", limit + 1) + "/>", 0},
        {WithDtd("<!ENTITY e '<a" + Numbered(" a#=\"1\"", many) + "/>'>", "<r>&e;</r>"), AllowDtd},
        {WithDtd("<!ENTITY e '<a" + Numbered(" xmlns:p#=\"urn:x\"", limit + 1) + "/>'>", "<r/>"), AllowDtd},
        {WithDtd("<!ENTITY e \"<a b=&#34;>&#34;" + Numbered(" a#='1'", limit) + "/>\">", "<r/>"), AllowDtd},
    };
    const TemporaryFolder folder;
    for (const auto& [xml, settings] : refused) {
        const Document document(settings);
        EXPECT_EQ(Quickly([&] { return document.Parse(xml); }), XML_E_LIMIT_EXCEEDED) << xml.substr(0, 60);
        // The error describes the latest read, so the reason is checked before the same document
        // loads the file.
        EXPECT_THAT(document.Error().reason, testing::HasSubstr("more than 10000 attributes"));
        const std::string path = folder.Write("a.xml", xml).string();
        EXPECT_EQ(Quickly([&] { return document.Load(path); }), XML_E_LIMIT_EXCEEDED) << xml.substr(0, 60);
    }
    // Here the tag stands in a separate file, so it can be counted only when the entity is
    // fetched, after the document itself has been found harmlessly small.
    const std::string entity = folder.Write("e.ent", "<?xml encoding='UTF-8'?><a" + Numbered(" a#='1'", many) + "/>");
    const Document resolving(AllowDtd | Resolve);
    EXPECT_EQ(Quickly([&] { return resolving.Parse(WithDtd("<!ENTITY e SYSTEM '" + entity + "'>", "<r>&e;</r>")); }),
              XML_E_LIMIT_EXCEEDED);

    // Markup that is no tag is not counted.
    const std::string attributes = Numbered(" a#='1'", limit);
    // The tags with many attributes have exactly 10000. In the last entry the value of a holds
    // 10001 equals signs, so counting those signs in place of attributes would refuse it.
    const std::string accepted[] = {
        "<r" + attributes + "/>",
        "<r" + Numbered(" xmlns:p#='urn:x'", limit) + "/>",
        "<r" + Numbered(" a#='1'", limit / 2) + Numbered(" xmlns:p#='urn:x'", limit / 2) + "/>",
        WithDtd("<!ENTITY e \"<a" + attributes + "/><!--" + attributes + "--><?p" + attributes + "?><![CDATA[<b" +
                    attributes + ">]]><a a=&#34;" + Repeated("=", limit + 1) + "&#34;/>\">",
                "<r>&e;</r>"),
    };
    for (const std::string& xml : accepted) {
        EXPECT_EQ(Document(AllowDtd).Parse(xml), S_OK) << xml.substr(0, 60);
    }
}

// A library built on 2.9 also runs on the later series that keep its soname, where the tables are laid out otherwise.
TEST(HostileInput, OnlyTheParserTablesOfLibxml2Series29AreFilledIn) {
    // The number is major * 10000 + minor * 100 + patch, so 20914 is 2.9.14. The known range is
    // tried at both ends, 20900 and 20999, and with a version from the series on either side.
    const std::pair<int, bool> versions[] = {
        {20914, true},  {20900, true},  {20999, true},  {20813, false}, {21000, false},
        {21109, false}, {21208, false}, {21309, false}, {21400, false}, {0, false},
    };
    for (const auto& [version, isKnown] : versions) {
        EXPECT_EQ(Platform::Xml::AttributeLimit::KnowsParserTables(version), isKnown) << version;
    }
}

TEST(HostileInput, DefaultsAndEntitiesPayForWhatTheyMakeTheParserCompare) {
    const std::string dtd = Numbered("<!ATTLIST e a# CDATA 'x'>", 10000);
    // No tag here goes over 10000 attributes, so it is the product that counts: 10000 defaults on
    // 300 tags make 3 million attributes, and 10000 values of 100 characters on 2000 tags make 2
    // GB. The reason checked below tells this limit from the one on a single tag.
    const std::pair<std::string, int> refused[] = {
        {dtd, 300},
        {"<!ATTLIST e" + Numbered(" a# CDATA '" + Repeated("x", 100) + "'", 10000) + ">", 2000},
        {Numbered("<!ATTLIST e xmlns:p# CDATA 'urn:x'>", 10000), 300},
        {"<!ENTITY e '<e" + Numbered(" a#=\"1\"", 10000) + "/>'>", 1000},
    };
    for (const auto& [declarations, count] : refused) {
        // An entity has to be referred to, while a default takes effect on each e element that is
        // written.
        const std::string uses =
            declarations.starts_with("<!ENTITY") ? Repeated("&e;", count) : Repeated("<e/>", count);
        const Document document(AllowDtd);
        EXPECT_EQ(Quickly([&] { return document.Parse(WithDtd(declarations, "<r>" + uses + "</r>")); }),
                  XML_E_LIMIT_EXCEEDED)
            << declarations.substr(0, 60);
        EXPECT_THAT(document.Error().reason, testing::HasSubstr("expand the document far beyond its own size"));
    }

    // A tag may still have as many defaults as the DTD may declare, in a document that pays for them.
    const Document document(AllowDtd);
    // The comment expands to nothing, but its 5 million characters make the document large enough
    // to be allowed the 10000 defaults.
    const std::string padding = "<!--" + Repeated("x", 5000000) + "-->";
    ASSERT_EQ(document.Parse(WithDtd(padding + dtd, "<r><e/></r>")), S_OK) << document.Error().reason;
    EXPECT_TRUE(Select(document, "/r/e[count(@*) = 10000]"));
    // Without padding, 10 defaults on 10000 tags are still fine, though they make 100000
    // attributes.
    EXPECT_EQ(Document(AllowDtd).Parse(
                  WithDtd(Numbered("<!ATTLIST e a# CDATA 'x'>", 10), "<r>" + Repeated("<e/>", 10000) + "</r>")),
              S_OK);
}

TEST(HostileInput, SchemaDefaultsPayAsADtdsDo) {
    // The first two make 20 MB of values each: 10 * 10000 * 200 and 100000 * 200 characters. One
    // default and 10000 namespace declarations give 10001 on a tag. The last entry has 2000 + 8000
    // = 10000 attributes, which a tag may have, but matching them takes 2000 * 8000 = 16 million
    // comparisons.
    const struct {
        std::string element, attributes;
        int count;
        std::string reason;
    } refused[] = {
        {WithDefaults(10, Repeated("x", 10000)), "", 200, "far beyond its own size"},
        {"<xs:element name='e' default='" + Repeated("x", 100000) + "'/>", "", 200, "far beyond its own size"},
        {WithDefaults(1000, "x"), "", 300, "far beyond its own size"},
        {WithDefaults(10001, "x"), "", 1, "more than 10000 attributes"},
        {WithDefaults(1, "x"), Numbered(" xmlns:p#='urn:p'", 10000), 1, "more than 10000 attributes"},
        // Each default is compared with each attribute of the tag.
        {"<xs:element name='e'><xs:complexType>" + Numbered("<xs:attribute name='a#' default='x'/>", 2000) +
             "<xs:anyAttribute processContents='skip'/></xs:complexType></xs:element>",
         Numbered(" b#='1'", 8000), 1, "far beyond its own size"},
    };
    for (const auto& [element, attributes, count, reason] : refused) {
        const Cache cache = MakeCache();
        ASSERT_EQ(AddSchema(cache, "", Defaulting(element)), S_OK);
        const Document document(Validate, cache);
        EXPECT_EQ(
            Quickly([&] { return document.Parse("<r>" + Repeated("<w><e" + attributes + "/></w>", count) + "</r>"); }),
            XML_E_LIMIT_EXCEEDED)
            << element.substr(0, 80);
        EXPECT_THAT(document.Error().reason, testing::HasSubstr(reason));
    }

    // A document from the network that names its own schema.
    HttpServer server;
    const std::string schema = server.Serve("/s.xsd", SchemaText("", Defaulting(refused[0].element)));
    const std::string hinting = server.Serve("/d.xml", "<r" + Xsi + "xsi:noNamespaceSchemaLocation='" + schema + "'>" +
                                                           Repeated("<w><e/></w>", refused[0].count) + "</r>");
    // No cache is passed, so the schema can only come from the address in the document, and its
    // defaults must be charged in the same way.
    const Document document(Validate | Resolve);
    EXPECT_EQ(Quickly([&] { return document.Load(hinting); }), XML_E_LIMIT_EXCEEDED);
    EXPECT_THAT(document.Error().reason, testing::HasSubstr(refused[0].reason));

    // Ordinary defaults, and as many on a tag as it may have, on as many tags as the document pays for.
    const struct {
        std::string element;
        int count, attributeCount;
    } accepted[] = {{WithDefaults(10, "0123456789"), 100, 1000}, {WithDefaults(10000, "x"), 20, 200000}};
    for (const auto& [element, count, attributeCount] : accepted) {
        const Cache cache = MakeCache();
        ASSERT_EQ(AddSchema(cache, "", Defaulting(element)), S_OK);
        const Document document(Validate, cache);
        ASSERT_EQ(Quickly([&] { return document.Parse("<r><w>" + Repeated("<e/>", count) + "</w></r>"); }), S_OK)
            << document.Error().reason;
        // The count proves that the defaults were really added and not just left out to save work:
        // 10 * 100 = 1000 and 10000 * 20 = 200000.
        EXPECT_TRUE(Select(document, "/r[count(//e/@*) = " + std::to_string(attributeCount) + "]"));
    }
}

TEST(HostileInput, ASchemaCannotSmuggleInABombOrAFile) {
    const TemporaryFolder folder;
    const std::string secret = folder.Write("secret", "secret");
    const std::string annotation = "<xs:annotation><xs:documentation>&e12;</xs:documentation></xs:annotation>";
    // Both DTDs declare e12, once as the top of the tower and once as a file, so the same
    // annotation serves for either. The DTD is in the included schema, so its refusal has to make
    // the outer one fail.
    for (const std::string& dtd : {Tower("lol"), "<!ENTITY e12 SYSTEM '" + secret + "'>"}) {
        folder.Write("inner.xsd", WithDtd(dtd, SchemaText("", annotation)));
        EXPECT_TRUE(FAILED(AddFile(
            MakeCache(), "", folder.Write("outer.xsd", SchemaText("", "<xs:include schemaLocation='inner.xsd'/>")))));
    }
}

TEST(HostileInput, AnInlineSchemaCannotMultiplyItselfOrExhaustTheStack) {
    // In each link of a chain, # is its own name and @ that of the next.
    const std::pair<std::string, int> chains[] = {
        {"<xs:group name='#'><xs:sequence><xs:group ref='@'/><xs:group ref='@'/></xs:sequence></xs:group>", 40},
        {"<xs:simpleType name='#'><xs:union memberTypes='@ @'/></xs:simpleType>", 40},
        {"<xs:simpleType name='#'><xs:restriction base='@'/></xs:simpleType>", 2000},
        {"<xs:attributeGroup name='#'><xs:attributeGroup ref='@'/></xs:attributeGroup>", 2000},
        {"<xs:element name='#' substitutionGroup='@'/>", 2000},
    };
    for (const auto& [link, length] : chains) {
        std::string content;
        for (int i = 0; i < length; ++i) {
            for (const char c : link) {
                // For the first link # becomes n0 and @ becomes n1. The last link of 40 names n40,
                // which is not declared, yet the code expected is still that of the limit.
                content += c == '#' || c == '@' ? "n" + std::to_string(c == '#' ? i : i + 1) : std::string(1, c);
            }
        }
        EXPECT_EQ(Document(Validate | InlineSchemas).Parse("<r>" + SchemaText("", content) + "</r>"),
                  XML_E_LIMIT_EXCEEDED)
            << link;
    }
}

/// Runs the check in a child process, which is killed when it has not answered within the limit.
bool AnswersInTime(const std::function<bool()>& check) {
    constexpr auto Limit = std::chrono::seconds(5);
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers and the flushing of output buffers copied from the parent,
        // which would print their contents twice. Only this status reaches the parent, so an
        // expectation that fails inside the child does not by itself fail the test.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    // With WNOHANG, waitpid returns 0 for as long as the child is running, so the loop looks every
    // 10 milliseconds and ends once the child has.
    for (const auto end = std::chrono::steady_clock::now() + Limit; waitpid(child, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            // The killed child still has to be waited for, or it would remain as a zombie.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "no answer within " << Limit.count() << " seconds";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child that a signal ended, as after a crash or an exhausted stack, did not exit normally
    // and counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HostileInput, ASubstitutionThroughAMemberOfAUnionIsRefusedInTime) {
    const std::string union_ = "<xs:simpleType name='u'><xs:union memberTypes='xs:integer'/></xs:simpleType>";
    const std::string head = "<xs:element name='head' type='u'/>";
    const std::string member = "<xs:element name='member' substitutionGroup='head' type='xs:integer'/>";
    // In the refused schemas the member's type is linked to the head's only through the list of a
    // union: directly, by derivation from a listed type, through a second union, in an unnamed
    // type, as simple content, or by way of an abstract element in between. The accepted ones
    // differ in little: the member is abstract, the head blocks everything, or the member's type
    // restricts the union itself or is left out.
    const std::pair<std::string, HRESULT> schemas[] = {
        {union_ + head + member, XML_E_NOT_VALID},
        {"<xs:simpleType name='u'><xs:union memberTypes='xs:string xs:decimal'/></xs:simpleType>" + head + member,
         XML_E_NOT_VALID},
        {"<xs:simpleType name='v'><xs:union memberTypes='xs:integer'/></xs:simpleType>"
         "<xs:simpleType name='u'><xs:union memberTypes='v'/></xs:simpleType>" +
             head + member,
         XML_E_NOT_VALID},
        {"<xs:element name='head'><xs:simpleType><xs:union memberTypes='xs:integer'/></xs:simpleType></xs:element>" +
             member,
         XML_E_NOT_VALID},
        {union_ + head +
             "<xs:element name='member' substitutionGroup='head'><xs:complexType><xs:simpleContent>"
             "<xs:extension base='xs:integer'/></xs:simpleContent></xs:complexType></xs:element>",
         XML_E_NOT_VALID},
        {union_ + head + "<xs:element name='mid' abstract='true' substitutionGroup='head' type='xs:integer'/>" +
             "<xs:element name='member' substitutionGroup='mid'/>",
         XML_E_NOT_VALID},
        {union_ + "<xs:element name='head' type='u' block='restriction'/>" + member, XML_E_NOT_VALID},
        {union_ + head + "<xs:element name='member' substitutionGroup='head' type='xs:integer' abstract='true'/>",
         S_OK},
        {union_ + "<xs:element name='head' type='u' block='#all'/>" + member, S_OK},
        {union_ + "<xs:simpleType name='d'><xs:restriction base='u'/></xs:simpleType>" + head +
             "<xs:element name='member' substitutionGroup='head' type='d'/><xs:element name='bare' "
             "substitutionGroup='head'/>",
         S_OK},
    };
    for (const auto& [content, result] : schemas) {
        // The bindings are captured under names of their own because C++17 does not let a lambda
        // capture a structured binding directly.
        EXPECT_TRUE(AnswersInTime([&, &content = content, result = result] {
            return AddSchema(MakeCache(), "", content) == result;
        })) << content;
    }

    // Whichever way the schema comes in.
    const TemporaryFolder folder;
    const std::string schema = folder.Write("s.xsd", SchemaText("", union_ + head + member)).string();
    const std::string including = folder.Write("i.xsd", SchemaText("", "<xs:include schemaLocation='s.xsd'/>"));
    // The import names no namespace, so it brings the schema without a target namespace into one
    // that has urn:m.
    const std::string importing =
        folder.Write("m.xsd", SchemaText("urn:m", "<xs:import schemaLocation='s.xsd'/><xs:element name='r'/>"));
    const std::string hinted = folder.Write("h.xml", "<head" + Xsi + "xsi:noNamespaceSchemaLocation='s.xsd'>1</head>");
    const std::function<HRESULT()> ways[] = {
        [&] { return AddFile(MakeCache(), "", schema); },
        [&] { return AddFile(MakeCache(), "", including); },
        [&] { return AddFile(MakeCache(), "urn:m", importing); },
        [&] { return Document(Validate | Resolve).Load(hinted); },
        [&] {
            return Document(Validate | InlineSchemas).Parse("<r>" + SchemaText("", union_ + head + member) + "</r>");
        },
    };
    for (const auto& way : ways) {
        EXPECT_TRUE(AnswersInTime([&] { return way() == XML_E_NOT_VALID; }));
    }
}

TEST(HostileInput, AReadThatFailsInAParameterEntityOrAnExternalDtdEnds) {
    const TemporaryFolder folder;
    // The blank before the semicolon spoils the reference, so reading has to end at an error in
    // the middle of the DTD.
    folder.Write("any.dtd", "<!ELEMENT d ANY>\n%e ;");
    folder.Write("missing.dtd", "<!ENTITY % e SYSTEM 'missing.ent'> %e;\n<!ELEMENT d ANY>\n");
    // A second XML declaration may not follow the first, so this entity fails after it has been
    // opened, whereas missing.ent cannot be opened at all.
    folder.Write("twice.ent", "<?xml encoding='UTF-8'?><?xml encoding='UTF-8'?>");
    folder.Write("twice.dtd", "<!ENTITY % e SYSTEM 'twice.ent'> %e;\n<!ELEMENT d ANY>\n");
    // The DTDs are given by full path, because a document parsed from a string has no folder of
    // its own to start from.
    const std::string here = folder.Path().string() + "/";
    // Each is refused; one that fails only in an external part is read as it stands while externals are not read.
    const std::pair<std::string, std::string> internal[] = {
        {"<!DOCTYPE d [<!ENTITY % e \"<?xml ?>\">%e;]><d/>", ""},
        {"<!DOCTYPE d [<!ENTITY % a \"\">%a; %e ;]><d/>", ""},
        {"<!DOCTYPE d [<!ENTITY % e \"<!ATTLISTx d\">%e;]><d/>", ""},
        {"<!DOCTYPE d [<!ENTITY % e \"<!ENTITYx d ''>\">%e;]><d/>", ""},
    };
    const std::pair<std::string, std::string> external[] = {
        {"<!DOCTYPE d SYSTEM '" + here + "any.dtd'><d/>", ""},
        {"<!DOCTYPE d SYSTEM '" + here + "twice.dtd'><d/>", "XML declaration allowed only at the start"},
        {"<!DOCTYPE d SYSTEM '" + here + "missing.dtd'><d/>", "missing.ent"},
    };
    // The file is written before the fork, and the document is made in the child, so each check
    // starts from a fresh one. When a failure is expected, the reason must also contain the given
    // text.
    const auto check = [&](const std::string& xml, const std::string& reason, unsigned settings, bool fails) {
        const std::string path = folder.Write("d.xml", xml).string();
        for (const bool fromFile : {false, true}) {
            EXPECT_TRUE(AnswersInTime([&] {
                const Document document(settings);
                const HRESULT result = fromFile ? document.Load(path) : document.Parse(xml);
                return fails ? FAILED(result) && document.Error().reason.find(reason) != std::string::npos
                             : result == S_OK;
            })) << xml
                << (fromFile ? " from a file" : "") << ", settings " << settings;
        }
    };
    // The braces turn the enumerator into an unsigned, the type of the other entry, as the list's
    // type could not be deduced from two different ones.
    for (const unsigned settings : {unsigned{AllowDtd}, AllowDtd | Resolve | Validate}) {
        for (const auto& [xml, reason] : internal) {
            check(xml, reason, settings, true);
        }
        for (const auto& [xml, reason] : external) {
            // Without Resolve the external DTD is not opened, so the same document must be read
            // with S_OK.
            check(xml, reason, settings, (settings & Resolve) != 0);
        }
    }
}

TEST(HostileInput, SizeAloneIsNoError) {
    const TemporaryFolder folder;
    const std::size_t length = 12000000;  // beyond libxml2's own limit for a text
    const std::string large = Repeated("x", length);
    const Document document(AllowDtd);
    ASSERT_EQ(document.Load(folder.Write("a.xml", "<r a='" + large + "'>" + large + "<![CDATA[" + large + "]]></r>")),
              S_OK);
    // The text and the CDATA section count together as the string value of r, hence twice 12
    // million.
    EXPECT_TRUE(Select(document, "/r[string-length(@a) = 12000000][string-length() = 24000000]"));
    // The phrase has 27 characters, so 300000 uses make 8.1 MB out of a document of about 3 MB,
    // which is ordinary use of an entity.
    EXPECT_EQ(document.Parse(WithDtd("<!ENTITY e 'a phrase that is used often'>",
                                     "<r>" + Repeated("<a>&e;</a>", 300000) + "</r>")),
              S_OK);
}

TEST(HostileInput, NothingIsOpenedUnlessExternalsAreResolved) {
    HttpServer server;
    const TemporaryFolder folder;
    for (const std::string& address : {server.Serve("/e", "secret"), folder.Write("e", "secret").string()}) {
        // One address is named in four ways: as the DTD, a general entity, a parameter entity and
        // a schema hint.
        const std::string xml = "<!DOCTYPE r SYSTEM '" + address + "' [<!ENTITY e SYSTEM '" + address +
                                "'><!ENTITY % p SYSTEM '" + address + "'>%p;]><r" + Xsi +
                                "xsi:noNamespaceSchemaLocation='" + address + "'>&e;</r>";
        // The entity that was not fetched leaves the text empty. For the local file this is the
        // evidence that it was not read, as the server's list of requests covers only the other
        // address.
        EXPECT_EQ(TextOf(Parsed(xml, AllowDtd)), "");
        EXPECT_EQ(Document(AllowDtd | Validate).Parse(xml), XML_E_NOT_VALID);
        // Resolve does not imply AllowDtd, so the document is refused at its DOCTYPE.
        EXPECT_EQ(Document(Resolve).Parse(xml), XML_E_DTD_PROHIBITED);
    }
    EXPECT_THAT(server.RequestedPaths(), testing::IsEmpty());
}

TEST(HostileInput, ADocumentCannotMakeTheEngineWaitOnAPipeOrDevice) {
    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    // Opening a pipe for reading blocks until someone writes to it, and here no one does.
    // /dev/zero opens at once but never comes to an end. Both therefore have to be refused before
    // any reading.
    for (const std::string& path : {(folder / "pipe").string(), std::string("/dev/zero")}) {
        EXPECT_EQ(Document(AllowDtd | Resolve).Parse(WithDtd("<!ENTITY e SYSTEM '" + path + "'>", "<r>&e;</r>")),
                  E_ACCESSDENIED);
        EXPECT_EQ(Document(Validate | Resolve).Parse("<r" + Xsi + "xsi:noNamespaceSchemaLocation='" + path + "'/>"),
                  E_ACCESSDENIED);
    }
}

TEST(Network, DocumentsAndTheirPartsAreFetchedFromWhereTheyWereFound) {
    HttpServer server;
    server.Serve("/new/a%20b.xml",
                 WithDtd("<!ENTITY e SYSTEM 'e'>", "<r" + Xsi + "xsi:noNamespaceSchemaLocation='r.xsd'>&e;</r>"));
    server.Serve("/new/e", "42");
    server.Serve("/new/r.xsd", SchemaText("", "<xs:element name='r' type='xs:int'/>"));
    const Document document(AllowDtd | Resolve | Validate);
    // The document is asked for at /old but found at /new/, and its entity and schema have
    // relative addresses. They are served only under /new/, so success shows that they were looked
    // up from where the redirect led.
    ASSERT_EQ(document.Load(server.Redirect("/old", "/new/a%20b.xml")), S_OK) << document.Error().reason;
    EXPECT_EQ(TextOf(document), "42");

    server.Serve("/new/e", "x");
    // The blank in this address must reach the same document as %20 does. Its entity now holds x,
    // which is no xs:int, so the parts have been fetched afresh.
    EXPECT_EQ(document.Load(server.Url("/new/a b.xml")), XML_E_NOT_VALID);
    EXPECT_THAT(document.Error().sourceText, testing::StartsWith("<!DOCTYPE r"));
    EXPECT_EQ(document.Load(server.Serve("/large", "<r>" + Repeated("<a/>", 100000) + "</r>")), S_OK);
}

TEST(Network, AnAnswerThatIsNotTheDocumentFails) {
    HttpServer server;
    const Document document;
    EXPECT_EQ(document.Load(server.Url("/absent")), INET_E_OBJECT_NOT_FOUND);
    EXPECT_THAT(document.Error().reason, testing::HasSubstr("404"));
    // The address redirects to itself, so the load must give up following it at some point.
    EXPECT_EQ(document.Load(server.Redirect("/loop", "/loop")), INET_E_RESOURCE_NOT_FOUND);
    // The answer promises 99 bytes and ends after 4. These form a complete document, so only the
    // length shows that something is missing.
    EXPECT_EQ(document.Load(server.Answer("/cut", "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\n<r/>")),
              INET_E_RESOURCE_NOT_FOUND);
}

TEST(Network, AProgramThatTheHostStartsDuringALoadGetsNoneOfItsDescriptors) {
    HttpServer server;
    // The 47 bytes come one at a time, 50 milliseconds apart, so the load lasts some 2.3 seconds
    // and leaves time to list the descriptors meanwhile.
    const std::string url = server.Trickle("/slow", "<r>" + Repeated("x", 40) + "</r>", std::chrono::milliseconds(50));
    const std::set<int> before = InheritedDescriptors();
    std::atomic<bool> isLoaded = false;
    std::thread load([&] {
        EXPECT_EQ(Document().Load(url), S_OK);
        isLoaded = true;
    });
    // Once the server has seen the request, the load's connection is certainly open.
    while (server.RequestedPaths().empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::set<int> during = InheritedDescriptors();
    // Looked at after the listing, since a load that had ended sooner would make the comparison
    // worthless. The assertion waits until after the join, because leaving the test with a thread
    // still joinable would terminate the program.
    const bool wasLoading = !isLoaded;
    load.join();
    ASSERT_TRUE(wasLoading);
    EXPECT_EQ(during, before);
}

TEST(Network, AServerThatStallsIsGivenUpAndOneThatIsSlowIsNot) {
    using std::chrono::seconds;
    // The last of its 17 bytes comes after 32 seconds.
    HttpServer slow;
    const std::string slowUrl = slow.Trickle("/slow", "<r>0123456789</r>", seconds(2));
    HttpServer stalled;
    const std::string stalledUrl = stalled.Stall("/stalled", "<r>0123456789</r>", 5);
    LoadError stall;
    std::chrono::steady_clock::duration stallTook{};
    // The stalled load runs beside the slow one, so the test takes a little over 30 seconds and
    // not twice that.
    std::thread giveUp([&] {
        const Document document;
        const auto start = std::chrono::steady_clock::now();
        document.Load(stalledUrl);
        stallTook = std::chrono::steady_clock::now() - start;
        stall = document.Error();
    });
    const Document document;
    // This load takes longer than 30 seconds as a whole, but a byte comes every 2 seconds. The
    // limit must therefore apply to silence and not to the total time.
    EXPECT_EQ(document.Load(slowUrl), S_OK) << document.Error().reason;
    EXPECT_EQ(TextOf(document), "0123456789");
    // The thread writes stall and stallTook without a lock, so they may be read only after the
    // join.
    giveUp.join();
    EXPECT_EQ(stall.code, INET_E_RESOURCE_NOT_FOUND);
    EXPECT_THAT(stall.reason, testing::HasSubstr("sent nothing for 30 seconds"));
    EXPECT_GE(stallTook, seconds(30));
    EXPECT_LT(stallTook, seconds(33));
}

TEST(Network, NothingFromTheNetworkCanReachALocalFile) {
    HttpServer server;
    const TemporaryFolder folder;
    // The file is a sound schema, so an engine that did read it would not fail for its contents.
    const std::string file = "file://" + folder.Write("secret.xsd", SchemaText("", "<xs:element name='r'/>")).string();
    const std::string entity = "<!ENTITY e SYSTEM '" + file + "'>";
    const std::string redirect = server.Redirect("/redirect", file);
    // The local file is reached for by a redirect, an entity, a DTD, a schema hint, an include and
    // an import. In the last entry the document is itself local and may be opened, but its DTD
    // comes from the server, and what that declares must count as coming from the network.
    const std::string addresses[] = {
        redirect,
        server.Serve("/entity", WithDtd(entity, "<r>&e;</r>")),
        server.Serve("/redirected-entity", WithDtd("<!ENTITY e SYSTEM '" + redirect + "'>", "<r>&e;</r>")),
        server.Serve("/subset", "<!DOCTYPE r SYSTEM '" + file + "'><r/>"),
        server.Serve("/hint", "<r" + Xsi + "xsi:noNamespaceSchemaLocation='" + file + "'/>"),
        server.Serve("/inline", "<r>" + SchemaText("", "<xs:include schemaLocation='" + file + "'/>") + "</r>"),
        server.Serve("/import",
                     "<r" + Xsi + "xsi:noNamespaceSchemaLocation='" +
                         server.Serve("/importing.xsd", SchemaText("", "<xs:import namespace='urn:o' schemaLocation='" +
                                                                           redirect + "'/><xs:element name='r'/>")) +
                         "'/>"),
        folder.Write("local.xml", "<!DOCTYPE r SYSTEM '" + server.Serve("/dtd", "<!ENTITY % p \"" + entity + "\">%p;") +
                                      "'><r>&e;</r>"),
    };
    for (const std::string& address : addresses) {
        // All of these settings are switched on, so no address is refused merely because a feature
        // is off. Either code will do, as the refusal may come from the access check or from a
        // failed redirect.
        EXPECT_THAT(Document(AllowDtd | Resolve | Validate | InlineSchemas).Load(address),
                    testing::AnyOf(E_ACCESSDENIED, INET_E_RESOURCE_NOT_FOUND))
            << address;
    }
}

}  // namespace
}  // namespace Engine
