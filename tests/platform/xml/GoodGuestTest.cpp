#include <libxml/globals.h>
#include <libxml/parser.h>

#include "tests/platform/xml/Schemas.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

int callsToHost = 0;

xmlParserInput* HostLoader(const char*, const char*, xmlParserCtxt*) {
    ++callsToHost;
    return nullptr;
}

void HostMessage(void*, const char*, ...) {
    ++callsToHost;
}

void HostError(void*, xmlError*) {
    ++callsToHost;
}

void HostNode(xmlNode*) {
    ++callsToHost;
}

/// A host that has set all that libxml2 lets it.
class GoodGuest : public testing::Test {
protected:
    GoodGuest() { Install(&HostLoader, &HostMessage, &HostError, &HostNode, 1); }
    ~GoodGuest() override { Install(m_loader, nullptr, nullptr, nullptr, 0); }

private:
    static void Install(xmlExternalEntityLoader loader, xmlGenericErrorFunc message, xmlStructuredErrorFunc error,
                        xmlRegisterNodeFunc node, int odd) {
        xmlSetExternalEntityLoader(loader);
        xmlSetGenericErrorFunc(&callsToHost, message);
        xmlSetStructuredErrorFunc(&callsToHost, error);
        // These two set the main thread's functions, and the macros the calling thread's.
        xmlRegisterNodeDefault(node);
        xmlDeregisterNodeDefault(node);
        xmlRegisterNodeDefaultValue = node;
        xmlDeregisterNodeDefaultValue = node;
        xmlKeepBlanksDefault(1 - odd);
        xmlSubstituteEntitiesDefault(odd);
        xmlPedanticParserDefault(odd);
        xmlLoadExtDtdDefaultValue = odd * (XML_DETECT_IDS | XML_COMPLETE_ATTRS);
        xmlDoValidityCheckingDefaultValue = xmlSaveNoEmptyTags = odd;
    }

    xmlExternalEntityLoader m_loader = xmlGetExternalEntityLoader();
};

TEST_F(GoodGuest, TheHostsSettingsNeitherReachTheEngineNorChange) {
    const TemporaryFolder folder;
    folder.Write("r.dtd", "<!ENTITY e SYSTEM 'e'><!ATTLIST r d CDATA 'x'>");
    folder.Write("e", "1");
    folder.Write("n.xsd", SchemaText("", "<xs:element name='r' type='xs:int'/>"));
    const auto path = folder.Write("a.xml", "<!DOCTYPE r SYSTEM 'r.dtd'><r>&e;</r>");
    {
        const Cache cache = MakeCache();
        EXPECT_EQ(AddFile(cache, "", folder.Write("a.xsd", SchemaText("", "<xs:include schemaLocation='n.xsd'/>"))),
                  S_OK);
        EXPECT_TRUE(FAILED(AddSchema(cache, "", "<xs:nonsense/>")));
        EXPECT_EQ(Document(AllowDtd | Resolve | Validate, cache).Load(path), XML_E_NOT_VALID);
        EXPECT_EQ(Document(AllowDtd | Resolve | Validate).Load(path), XML_E_NOT_VALID);
        EXPECT_EQ(Document().Parse("<r>"), XML_E_NOT_WELL_FORMED);

        const Document unresolved(AllowDtd);
        EXPECT_EQ(unresolved.Load(path), S_OK);
        EXPECT_EQ(SelectAll(unresolved, "//@d") + SelectAll(unresolved, "nonsense()"), "failed");

        const Document copy,
            stylesheet = Parsed(
                "<o xsl:version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'><xsl:copy-of select='*'/></o>");
        EXPECT_EQ(
            Parsed("<r> <a/></r>", Preserve)->transformNodeToObject(stylesheet.Get(), Variant::Dispatch(copy.Get())),
            S_OK);
        EXPECT_EQ(XmlOf(Select(copy, "/o/r")), "<r> <a/></r>");
    }
    EXPECT_EQ(callsToHost, 0);
    EXPECT_EQ(xmlGetExternalEntityLoader(), &HostLoader);
    EXPECT_EQ(xmlGenericError, &HostMessage);
    EXPECT_EQ(xmlStructuredError, &HostError);
    EXPECT_EQ(xmlStructuredErrorContext, &callsToHost);
    EXPECT_EQ(xmlRegisterNodeDefaultValue, &HostNode);
    EXPECT_EQ(xmlKeepBlanksDefaultValue + xmlSaveNoEmptyTags, 1);
}

}  // namespace
}  // namespace Engine
