// How a document is written: to a string, or to a file with or without indentation.
#include "dom/msxml/Calls.h"
#include "dom/msxml/WinDocument.h"

namespace DOM {

namespace {

/// Copies everything, with a line feed before and after each node that has children.
constexpr wchar_t IndentingStylesheet[] =
    LR"(<?xml version="1.0" encoding="UTF-8"?>)"
    LR"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">)"
    LR"(<xsl:output method="xml" indent="yes" encoding="UTF-8" />)"
    LR"x(<xsl:template match="@* | node()">)x"
    LR"x(<xsl:choose><xsl:when test="node()"><xsl:text>&#x0A;</xsl:text></xsl:when></xsl:choose>)x"
    LR"x(<xsl:copy><xsl:apply-templates select="@* | node()" /></xsl:copy>)x"
    LR"x(<xsl:choose><xsl:when test="node()"><xsl:text>&#x0A;</xsl:text></xsl:when></xsl:choose>)x"
    LR"(</xsl:template>)"
    LR"(</xsl:stylesheet>)";

}  // namespace

// The flag decides what target means: with toString it receives the XML text, otherwise it must
// already hold the path to write to. The string is the xml property as MSXML gives it, so
// indentOnSave has no effect on it.
bool WinDocument::save(RefPointer<std::wstring>& target, bool toString) {
    if (toString) {
        Deliver(Ask(msxmlDocument, &IXMLDOMDocument2::get_xml), target);
        return true;
    }
    const std::wstring& path = Required(target);
    // A failed indented save clears the member, so this call goes on to a plain save at the same
    // path, and later calls no longer try to indent.
    indentOnSave = indentOnSave && SaveIndented(path);
    if (!indentOnSave) {
        CheckAndExplain(Required(msxmlDocument).save(MakeStringVariant(path)));
    }
    return true;
}

// Transforms into a second document, so that the held one keeps its content. False makes save
// write plainly instead.
bool WinDocument::SaveIndented(const std::wstring& path) const {
    const ComPtr<IXMLDOMDocument2> output = createMsxmlDocument();
    const ComPtr<IXMLDOMDocument2> stylesheet = createMsxmlDocument();
    if (!output || !stylesheet) {
        return false;
    }
    // The stylesheet must be fully loaded before the transformation reads it.
    stylesheet->put_async(VARIANT_FALSE);
    // The first failure skips the rest, so the path is not touched unless the transformation
    // succeeded.
    return LoadText(*stylesheet.Get(), Bstr(IndentingStylesheet)) &&
           SUCCEEDED(Required(msxmlDocument).transformNodeToObject(stylesheet.Get(), MakeDispatchVariant(output))) &&
           SUCCEEDED(output->save(MakeStringVariant(path)));
}

}  // namespace DOM
