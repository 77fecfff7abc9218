// Reads a document under the settings that the first byte chooses. Whatever is accepted must be written as XML that
// reads back the same.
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

bool Read(DOM::ImpDocument& document, unsigned settings, std::string_view bytes) {
    static const Sandbox sandbox;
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
