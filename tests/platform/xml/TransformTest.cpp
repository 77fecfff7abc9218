/*
 * Applies small stylesheets to parsed documents and checks the output document, once for the exact
 * result and once for what a stylesheet must not do. Transform wraps bare rules in a stylesheet
 * element and returns the result code, so a test can pass rules that are expected to fail. An
 * output document that already has content shows whether a failed transformation has touched it.
 */
#include "tests/platform/xml/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

HRESULT Transform(const Document& source, const std::string& rules, const Document& output) {
    const Document stylesheet =
        Parsed("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>" + rules +
               "</xsl:stylesheet>");
    return source->transformNodeToObject(stylesheet.Get(), Variant::Dispatch(output.Get()));
}

std::string ForRoot(const std::string& content) {
    return "<xsl:template match='/'><out>" + content + "</out></xsl:template>";
}

TEST(Transform, SeesWhatXPathSeesAndMayWriteLineFeedsAroundTheRoot) {
    // The default from the ATTLIST turns up in the result as d="x", while the white space around
    // the a element does not turn up at all.
    const Document source =
        Parsed("<?xml version='1.0'?><!DOCTYPE r [<!ATTLIST r d CDATA 'x'>]><r>\n\t<a>é</a>\n</r>", AllowDtd);
    const Document output = Parsed("<old/>");
    ASSERT_EQ(
        Transform(source,
                  "<xsl:output encoding='UTF-8'/><xsl:template match='@*|node()'><xsl:if test='node()'>"
                  "<xsl:text>&#x0A;</xsl:text></xsl:if><xsl:copy><xsl:apply-templates select='@*|node()'/></xsl:copy>"
                  "</xsl:template>",
                  output),
        S_OK);
    // The template writes a line feed before each node that has children, hence the ones before r
    // and a; the other two, after the declaration and at the end, come from the output itself.
    EXPECT_EQ(XmlOf(output), "<?xml version=\"1.0\"?>\n\n<r d=\"x\">\n<a>é</a></r>\n");
}

TEST(Transform, AStylesheetCanNeitherReadNorWriteNorPrintNorRunAway) {
    const TemporaryFolder folder;
    const std::string other =
        folder.Write("other.xsl", "<stylesheet version='1.0' xmlns='http://www.w3.org/1999/XSL/Transform'/>");
    // The file named here exists and is a sound stylesheet, so reading it fails because it is
    // refused and not because it is absent. The template that applies itself to the root would
    // never end by itself, and the last one makes two root elements.
    const std::string failing[] = {
        ForRoot("<xsl:copy-of select=\"document('" + other + "')\"/>"),
        ForRoot("<xsl:document href='" + (folder / "written").string() + "'><a/></xsl:document>"),
        "<xsl:import href='" + other + "'/>" + ForRoot(""),
        "<xsl:include href='" + other + "'/>" + ForRoot(""),
        ForRoot("<xsl:apply-templates select='/'/>"),
        ForRoot("<xsl:message terminate='yes'>stop</xsl:message>"),
        ForRoot("<xsl:value-of select='(('/>"),
        "<xsl:template match='/'><a/><second-root/></xsl:template>",
    };
    const Document output = Parsed("<old/>");
    // The library's complaints belong in the result code, not on the standard error stream.
    testing::internal::CaptureStderr();
    for (const std::string& rules : failing) {
        EXPECT_TRUE(FAILED(Transform(Parsed("<r/>"), rules, output))) << rules;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(XmlOf(output), "<old/>");
    EXPECT_FALSE(std::filesystem::exists(folder / "written"));
}

}  // namespace
}  // namespace Engine
