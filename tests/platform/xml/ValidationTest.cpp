/*
 * Checks documents against DTDs, cached schemas, hinted schema files and inline schemas, then
 * walks the compiled schema model. The usual path is to fill a cache, hand it to a Document with
 * its options, parse, and compare the result code, the error's line and the text of the tree. A
 * cache gathers schemas over several additions, so within a test later checks depend on what was
 * added and refused before. Describe turns the model into one line of text, which lets the last
 * tests compare whole structures at once.
 */
#include <thread>

#include "tests/platform/xml/Schemas.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// With this declaration 1 is valid and x is not, which tells whether a schema was applied.
const std::string Number = "<xs:element name='n' type='xs:int'/>";

TEST(Validation, ADtdIsCheckedWhenThereIsNoSchema) {
    const std::string dtd =
        "<!DOCTYPE r [<!ELEMENT r (a*)><!ELEMENT a EMPTY><!ATTLIST r xmlns:p CDATA #IMPLIED>"
        "<!ATTLIST a k ID #IMPLIED to IDREF #IMPLIED f CDATA #FIXED 'é&amp;'>]>\n";
    const std::pair<std::string, LONG> firstErrorLines[] = {
        {"<r xmlns:p='urn:p'>\n<a k='é' f='é&amp;'/> <a to='é'/></r>", 0},
        {"<r>\n<a> </a></r>", 3},
        {"<r>\n<a k='x'/>\n<a k='x'/>\n<b/></r>", 4},
        {"<r>" + Repeated("\n", 70000) + "<a to='nobody'/></r>", 70002},
        {"<r xmlns:q='urn:q'/>", 2},
        {"<a/>", 2},
    };
    for (const auto& [body, line] : firstErrorLines) {
        const Document document(AllowDtd | Validate);
        EXPECT_EQ(document.Parse(dtd + body), line == 0 ? S_OK : XML_E_NOT_VALID) << document.Error().reason;
        EXPECT_EQ(document.Error().line, line) << document.Error().reason;
        // The same text must load without Validate, so the failures above are due to the DTD
        // alone.
        EXPECT_EQ(Document(AllowDtd).Parse(dtd + body), S_OK);
    }
    // Declaring an element twice breaks validity, not well-formedness.
    EXPECT_EQ(Document(AllowDtd | Validate).Parse("<!DOCTYPE r [<!ELEMENT r ANY><!ELEMENT r ANY>]><r/>"),
              XML_E_NOT_VALID);
    // With neither a DTD nor any schema in the cache, a document passes even though validation is
    // on.
    EXPECT_EQ(Document(Validate, MakeCache()).Parse("<nothing-to-check/>"), S_OK);
}

TEST(Validation, ASchemaFillsInDefaultsAndNamesTheFirstError) {
    const Cache cache = MakeCache();
    ASSERT_EQ(AddSchema(cache, "urn:a",
                        "<xs:element name='r'><xs:complexType><xs:sequence>"
                        "<xs:element name='n' type='xs:int' default='7' maxOccurs='unbounded'/></xs:sequence>"
                        "<xs:attribute name='k' type='xs:ID'/><xs:attribute name='d' default='x'/>"
                        "<xs:attribute name='q' form='qualified' default='y'/></xs:complexType></xs:element>"),
              S_OK);
    const std::string xml = "<r xmlns=\"urn:a\" k=\"id\">\n <n/>\n</r>";
    const Document document(Validate | FillDefaults, cache);
    ASSERT_EQ(document.Parse(xml), S_OK) << document.Error().reason;
    // The default content of n is written out, but the two defaulted attributes are absent from
    // the text, though the selections below find them.
    EXPECT_EQ(XmlOf(document), "<r xmlns=\"urn:a\" k=\"id\">\n <n>7</n>\n</r>");
    // The call id('id') works only because the schema gives k the type xs:ID. The attribute d has
    // the value x, and q, being qualified, is found by its namespace with the value y.
    EXPECT_EQ(ValueOf(Select(document, "id('id')/@d")) + ValueOf(Select(document, "/*/@*[namespace-uri()='urn:a']")),
              "xy");

    const Document withoutDefaults(Validate, cache);
    ASSERT_EQ(withoutDefaults.Parse(xml), S_OK);
    EXPECT_EQ(XmlOf(withoutDefaults), xml);

    EXPECT_EQ(document.Parse("<r xmlns='urn:a'><n/>" + Repeated("\n", 70000) + "<n>x</n>\n<other/></r>"),
              XML_E_NOT_VALID);
    EXPECT_EQ(document.Error().line, 70001);
    EXPECT_EQ(document.Error().sourceText, "<n>x</n>");
    EXPECT_THAT(document.Error().reason, HasSubstr("xs:int"));
    // A root whose namespace has no schema gets a code of its own, but a text that is not
    // well-formed is reported as such first, as the next check shows.
    EXPECT_EQ(document.Parse("<r xmlns='urn:other'/>"), XML_E_NO_SCHEMA_FOR_ROOT);
    EXPECT_EQ(document.Parse("<r xmlns='urn:other'>"), XML_E_NOT_WELL_FORMED);
}

TEST(Validation, SchemasMergeAndARefusedOneChangesNothing) {
    const TemporaryFolder folder;
    folder.Write("sub dir/types.xsd",
                 SchemaText("", "<xs:simpleType name='small'><xs:restriction base='xs:byte'/></xs:simpleType>"));
    // The included file has no target namespace and takes on urn:b, which is why t:small resolves
    // here. The DTD that the doctype names does not exist and must not be needed.
    const std::string b = folder.Write(
        "sub dir/b.xsd",
        "<!DOCTYPE schema SYSTEM 'absent.dtd'>" +
            SchemaText("urn:b", "<xs:include schemaLocation='types.xsd'/><xs:element name='n' type='t:small'/>"));
    // The folder's blank is written as %20 in the location, as in a URL. The second import names a
    // missing file, but nothing refers to its namespace, so the schema is accepted.
    const std::string a = folder.Write(
        "a.xsd", SchemaText("urn:a",
                            "<xs:import namespace='urn:b' schemaLocation='sub%20dir/b.xsd'/>"
                            "<xs:import namespace='urn:unused' schemaLocation='absent.xsd'/>"
                            "<xs:element name='r'><xs:complexType><xs:sequence><xs:element ref='b:n' xmlns:b='urn:b'/>"
                            "</xs:sequence></xs:complexType></xs:element>"));
    const Cache cache = MakeCache();
    ASSERT_EQ(AddFile(cache, "urn:a", a), S_OK);
    // The same file under another spelling of its path must not clash with itself.
    EXPECT_EQ(AddFile(cache, "urn:a", folder / "sub dir/../a.xsd"), S_OK);
    EXPECT_EQ(AddFile(cache, "urn:b", b), S_OK);
    // The file's own target namespace is urn:a, so it cannot be added under another.
    EXPECT_TRUE(FAILED(AddFile(cache, "urn:wrong", a)));
    // From here on the cache has to manage without these files, although further schemas are still
    // merged into it.
    std::filesystem::remove_all(folder / "sub dir");
    // This joins what urn:a already holds and does not replace it: r stays declared, as the first
    // parse below shows. Adding the same declaration twice is accepted.
    EXPECT_EQ(AddSchema(cache, "urn:a", Number), S_OK);
    EXPECT_EQ(AddSchema(cache, "urn:a", Number), S_OK);
    EXPECT_EQ(AddSchema(cache, "", Number), S_OK);
    // An unknown type, a second and different declaration of n, an element that schemas do not
    // have, and an include of a missing file, which unlike an unused import is an error.
    for (const char* broken : {"<xs:element name='x' type='t:absent'/>", "<xs:element name='n'/>", "<xs:nonsense/>",
                               "<xs:include schemaLocation='absent.xsd'/>"}) {
        EXPECT_TRUE(FAILED(AddSchema(cache, "urn:a", broken))) << broken;
    }
    // An empty document is no schema.
    EXPECT_TRUE(FAILED(cache->add(nullptr, Variant::Dispatch(Document().Get()))));

    const Document document(Validate, cache);
    EXPECT_EQ(document.Parse("<r xmlns='urn:a'><n xmlns='urn:b'>1</n></r>"), S_OK) << document.Error().reason;
    // In urn:b the type of n is built on xs:byte, which ends at 127, so 1000 is too much. In urn:a
    // the same name has type xs:int and takes 1000, so the refused schemas have changed nothing.
    EXPECT_EQ(document.Parse("<r xmlns='urn:a'><n xmlns='urn:b'>1000</n></r>"), XML_E_NOT_VALID);
    EXPECT_EQ(document.Parse("<n xmlns='urn:a'>1000</n>"), S_OK);
    EXPECT_EQ(document.Parse("<n>x</n>"), XML_E_NOT_VALID);
}

TEST(Validation, ANamespaceIsReadWithItsWhiteSpaceCollapsed) {
    const TemporaryFolder folder;
    folder.Write("b.xsd", SchemaText("urn:b", Number));
    const Cache cache = MakeCache();
    // White space surrounds the namespace in four places: the name given to the cache, the
    // targetNamespace, the import, and the name asked for at the end. Each must still mean the
    // bare namespace.
    ASSERT_EQ(AddFile(cache, "urn:a\n",
                      folder.Write("a.xsd",
                                   "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:b='urn:b' "
                                   "xmlns:t='urn:a' targetNamespace=' urn:a '><xs:import namespace='urn:b\t' "
                                   "schemaLocation='b.xsd'/><xs:element name='r' type='t:c'/>"
                                   "<xs:complexType name='c'><xs:sequence><xs:element ref='b:n'/>"
                                   "</xs:sequence></xs:complexType></xs:schema>")),
              S_OK);
    const Document document(Validate, cache);
    EXPECT_EQ(document.Parse("<r xmlns='urn:a'><n xmlns='urn:b'>1</n></r>"), S_OK) << document.Error().reason;
    EXPECT_EQ(document.Parse("<r xmlns='urn:a'><n xmlns='urn:b'>x</n></r>"), XML_E_NOT_VALID);
    EXPECT_TRUE(Get<ISchema>(cache, &IXMLDOMSchemaCollection2::getSchema, Wide(" urn:a").Get()));
}

TEST(Validation, HintsAreFollowedWhenExternalsAreResolvedAndTheCacheWins) {
    const TemporaryFolder folder;
    folder.Write("n.xsd", SchemaText("urn:a", Number));
    folder.Write("plain.xsd", SchemaText("", Number));
    // The hint lists pairs of namespace and location, parted by any white space. The pair for
    // urn:x names a missing file, which does no harm as the namespace does not occur. The content
    // x is wrong for the hinted xs:int.
    const auto hinted =
        folder.Write("a.xml", "<n xmlns='urn:a'" + Xsi + "xsi:schemaLocation='urn:x absent.xsd\nurn:a n.xsd'>x</n>");
    EXPECT_EQ(Document(Validate).Load(hinted), S_OK);
    EXPECT_EQ(Document(Validate | Resolve).Load(hinted), XML_E_NOT_VALID);

    const Cache cache = MakeCache();
    // This n has no type and takes any content. The document is valid now, so the cached schema
    // was used and not the hinted one.
    ASSERT_EQ(AddSchema(cache, "urn:a", "<xs:element name='n'/>"), S_OK);
    EXPECT_EQ(Document(Validate | Resolve, cache).Load(hinted), S_OK);

    // Returns the result of loading a document without a namespace whose hint names the given
    // file.
    const auto withHint = [&](const std::string& hint) {
        return Document(Validate | Resolve)
            .Load(folder.Write("b.xml", "<n" + Xsi + "xsi:noNamespaceSchemaLocation='" + hint + "'>1</n>"));
    };
    EXPECT_EQ(withHint("plain.xsd"), S_OK);
    EXPECT_EQ(withHint("absent.xsd"), INET_E_OBJECT_NOT_FOUND);
    // This schema is for urn:a, so it cannot serve a document that asks for one without a
    // namespace.
    EXPECT_EQ(withHint("n.xsd"), XML_E_NOT_VALID);
}

TEST(Validation, AnInlineSchemaChecksItsSiblingsOrTheRootThatItDeclares) {
    const std::string beside = "<envelope>\n" + SchemaText("urn:a", Number) + "\n<n xmlns='urn:a'>";
    // Without the option the schema is plain content, and the wrong value passes.
    EXPECT_EQ(Document(Validate).Parse(beside + "x</n></envelope>"), S_OK);
    const Document document(Validate | InlineSchemas);
    EXPECT_EQ(document.Parse(beside + "x</n></envelope>"), XML_E_NOT_VALID);
    EXPECT_EQ(document.Error().line, 3);
    EXPECT_EQ(document.Parse(beside + "1</n></envelope>"), S_OK);
    // The checked tree still contains the schema element.
    EXPECT_EQ(XmlOf(document), XmlOf(Parsed(beside + "1</n></envelope>")));
    // The schema sits inside the very element that it declares. It must not count as content of n,
    // or the 1 below would not be a valid xs:int.
    EXPECT_EQ(document.Parse("<n>" + SchemaText("", Number) + "x</n>"), XML_E_NOT_VALID);
    EXPECT_EQ(document.Parse("<n>" + SchemaText("", Number) + "1</n>"), S_OK);
}

TEST(Validation, ThreadsMayCompileAndShareSchemas) {
    const Cache shared = MakeCache();
    ASSERT_EQ(AddSchema(shared, "", Number), S_OK);
    // Each jthread joins when it is destroyed. The vector is declared after the shared cache and
    // so goes first, which keeps the cache alive until the last thread is done.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 25; ++round) {
                // Each round compiles a schema in a new cache while other threads may be
                // validating with the shared one.
                EXPECT_EQ(AddSchema(MakeCache(), "urn:a", Number), S_OK);
                EXPECT_EQ(Document(Validate, shared).Parse("<n>x</n>"), XML_E_NOT_VALID);
            }
        });
    }
}

/// name=default for each element, with the particles of its type in brackets; '*' for any other particle.
std::string Describe(const ComPtr<ISchemaItemCollection>& items, int depth) {
    std::string text;
    // The loop relies on get_item giving no item for an index past the end.
    for (LONG i = 0; const auto item = Get<ISchemaItem>(items, &ISchemaItemCollection::get_item, i); ++i) {
        const auto element = item.As<ISchemaElement>();
        text += element ? " " + GetText(item, &ISchemaItem::get_name) + "=" +
                              GetText(element, &ISchemaElement::get_defaultValue)
                        : " *";
        // An element of a simple type has no complex type behind it, so it gets no brackets.
        const auto type =
            element ? Get<ISchemaType>(element, &ISchemaElement::get_type).As<ISchemaComplexType>() : nullptr;
        // The depth bounds the recursion, which a type that contains an element of its own type
        // would otherwise keep going forever.
        if (SCHEMACONTENTTYPE content{}; type && depth > 0 && type->get_contentType(&content) == S_OK) {
            const auto model = Get<ISchemaModelGroup>(type, &ISchemaComplexType::get_contentModel);
            // The number is the content type: 0 for empty, 2 for elements only, 3 for mixed. A
            // type without a model shows just the number.
            text += "[" + std::to_string(content) +
                    (model ? Describe(Get<ISchemaItemCollection>(model, &ISchemaModelGroup::get_particles), depth - 1)
                           : "") +
                    "]";
        }
    }
    return text;
}

TEST(SchemaModel, ARedefinitionBuildsOnWhatItRedefines) {
    const TemporaryFolder folder;
    const auto type = [](const std::string& content) {
        return "<xs:complexType name='t'>" + content + "</xs:complexType>";
    };
    folder.Write("old.xsd", SchemaText("", type("<xs:sequence><xs:element name='a'/></xs:sequence>") +
                                               "<xs:element name='r' type='t'/>"));
    // Inside a redefinition the base named t is the old t, so the new type holds a and then b.
    const std::string wider = type(
        "<xs:complexContent><xs:extension base='t'><xs:sequence><xs:element name='b' default='2'/>"
        "</xs:sequence></xs:extension></xs:complexContent>");
    const Cache cache = MakeCache();
    ASSERT_EQ(AddFile(cache, "",
                      folder.Write("new.xsd", SchemaText("", "<xs:redefine schemaLocation='old.xsd'>" + wider +
                                                                 "</xs:redefine>"))),
              S_OK);
    const auto schema = Get<ISchema>(cache, &IXMLDOMSchemaCollection2::getSchema, nullptr);
    // The element r is declared in the old file, but must show the widened type: 2 for elements
    // only, a without a default, b with the default 2.
    EXPECT_EQ(Describe(Get<ISchemaItemCollection>(schema, &ISchema::get_elements), 1), " r=[2 a= b=2]");
    EXPECT_EQ(Document(Validate, cache).Parse("<r><a/><b/></r>"), S_OK);
}

TEST(SchemaModel, FollowsReferencesExtensionsIncludesAndImports) {
    const TemporaryFolder folder;
    folder.Write("b.xsd", SchemaText("urn:b", "<xs:element name='far' default='f'/>"));
    folder.Write(
        "base.xsd",
        SchemaText("",
                   "<xs:complexType name='base'><xs:group ref='g'/></xs:complexType>"
                   "<xs:group name='g'><xs:sequence><xs:element name='first' default='1'/></xs:sequence></xs:group>"));
    const Cache cache = MakeCache();
    // Brings the cases together: an inherited group from an included file, a reference into
    // another namespace, an empty choice, a type that contains itself, a substitution without a
    // type of its own, a mixed type and an empty one.
    ASSERT_EQ(
        AddFile(cache, "urn:a",
                folder.Write(
                    "a.xsd",
                    SchemaText(
                        "urn:a",
                        "<xs:import namespace='urn:b' schemaLocation='b.xsd'/><xs:include schemaLocation='base.xsd'/>"
                        "<xs:complexType name='wider'><xs:complexContent><xs:extension base='t:base'><xs:sequence>"
                        "<xs:element ref='b:far' xmlns:b='urn:b'/><xs:choice/><xs:element name='again' type='t:wider' "
                        "minOccurs='0'/>"
                        "</xs:sequence></xs:extension></xs:complexContent></xs:complexType>"
                        "<xs:element name='r' type='t:wider'/><xs:element name='stand-in' substitutionGroup='t:r'/>"
                        "<xs:element name='m'><xs:complexType mixed='true'><xs:all><xs:element "
                        "name='i'/></xs:all></xs:complexType></xs:element>"
                        "<xs:element name='e'><xs:complexType/></xs:element>"))),
        S_OK);

    const auto elementsOf = [&](const char* uri) {
        return Get<ISchemaItemCollection>(Get<ISchema>(cache, &IXMLDOMSchemaCollection2::getSchema, Wide(uri).Get()),
                                          &ISchema::get_elements);
    };
    const auto elements = elementsOf("urn:a");
    EXPECT_EQ(Describe(elements, 1),
              " r=[2 first=1 far=f * again=] stand-in=[2 first=1 far=f * again=] m=[3 i=] e=[0]");
    EXPECT_EQ(Describe(elementsOf("urn:b"), 1), " far=f");
    EXPECT_THROW(elementsOf("urn:absent"), _com_error);

    const auto typeOf = [&](LONG index) {
        return Get<ISchemaType>(
            Get<ISchemaItem>(elements, &ISchemaItemCollection::get_item, index).As<ISchemaElement>(),
            &ISchemaElement::get_type);
    };
    EXPECT_EQ(typeOf(0).Get(), typeOf(1).Get());
}

}  // namespace
}  // namespace Engine
