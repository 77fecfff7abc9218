// Reads a document under the settings that the first byte chooses. Whatever is accepted must be written as XML that
// reads back the same. Behind the document, each "\0next\0" begins a part that the document can name as 1.ent, 2.ent
// or 3.ent: a DTD or an entity, which a validating read opens.
#include "fuzz/Documents.h"
#include "platform/win32/Steering.h"
#include "tests/support/TemporaryFolder.h"

namespace {

enum Setting : unsigned { AllowsDtd = 1, Validates = 2, HasSchema = 4, FromFile = 8 };

constexpr std::string_view Dtd = R"(<!ELEMENT r (e*)> <!ELEMENT e (#PCDATA)> <!ENTITY t "text">
    <!ATTLIST e i ID #IMPLIED to IDREF #IMPLIED d CDATA "default">)";

constexpr std::string_view Schema = R"(
    <schema xmlns="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:t">
      <element name="r"><complexType><sequence>
        <element name="e" default="1" nillable="true" maxOccurs="unbounded"><complexType><simpleContent>
          <extension base="int"><attribute name="i" type="ID"/><attribute name="d" default="x"/></extension>
        </simpleContent></complexType></element>
        <any namespace="##other" processContents="lax" minOccurs="0"/>
      </sequence></complexType></element>
    </schema>)";

constexpr std::string_view PartMark{"\0next\0", 6};
constexpr int MaxParts = 3;

/// The only files that a document can reach. It cannot reach the network.
struct Sandbox {
    Sandbox() {
        folder.Write("r.dtd", Dtd);
        folder.Write("t.xsd", Schema);
        folder.Write("part.xml", "<e>part</e>");
    }

    TemporaryFolder folder;
    Steering::Change confinement = Steering::ConfineXmlReading(folder.Path());
};

/// Writes the parts that follow the document, removes those that it lacks, and returns the document.
std::string_view TakeParts(const Sandbox& sandbox, std::string_view input) {
    const std::string_view document = input.substr(0, input.find(PartMark));
    input.remove_prefix(std::min(input.size(), document.size() + PartMark.size()));
    for (int i = 1; i <= MaxParts; ++i) {
        const std::filesystem::path path = sandbox.folder / (std::to_string(i) + ".ent");
        if (input.empty()) {
            std::filesystem::remove(path);
            continue;
        }
        const std::string_view part = input.substr(0, input.find(PartMark));
        sandbox.folder.Write(path.filename().string(), part);
        input.remove_prefix(std::min(input.size(), part.size() + PartMark.size()));
    }
    return document;
}

bool Read(DOM::ImpDocument& document, unsigned settings, std::string_view input) {
    static const Sandbox sandbox;
    const std::string_view bytes = TakeParts(sandbox, input);
    document.setErrorCallback([](void*, const DOM::ParseErrorRecord*) {}, nullptr);
    document.setProhibitDTD((settings & AllowsDtd) == 0);
    document.setValidateOnParse((settings & Validates) != 0);
    if ((settings & HasSchema) != 0) {
        Expect(document.setExternalSchemaFile((sandbox.folder / "t.xsd").wstring()), "the schema is accepted");
    }
    if ((settings & FromFile) != 0) {
        return document.load(sandbox.folder.Write("input.xml", bytes).wstring(), false);
    }
    try {
        return Parse(document, std::string(bytes));
    } catch (const SystemException::Win32&) {
        return false;
    }
}

}  // namespace

void Try(std::string_view input) {
    const unsigned settings = TakeByte(input);
    const RefPointer<DOM::ImpDocument> document = NewDocument();
    if (Read(*document, settings, input)) {
        const std::string xml = XmlOf(*document);
        const std::string again = ReadBack(xml);
        Expect(again == xml, "the XML stays the same:\n" + xml + "\n" + again);
        Expect(XmlOf(*document->cloneNode(true)) == xml, "a clone has the same XML: " + xml);
    }
}
