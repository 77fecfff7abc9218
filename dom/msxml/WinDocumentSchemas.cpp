// A document's schema cache. Hosts know the headings of its reports as they stand, so they are not reworded when the
// calls that they quote are.
#include <optional>

#include "dom/msxml/Calls.h"
#include "dom/msxml/Diagnostics.h"
#include "dom/msxml/WinDocument.h"
#include "filesystem/FileChannel.h"
#include "filesystem/FileSpec.h"

namespace DOM {

namespace {

/// The cache of MSXML 6.0, and then those of older versions.
constexpr const wchar_t* SchemaCacheClasses[] = {
    L"Msxml2.XMLSchemaCache.6.0",
    L"{88D969C2-F192-11D4-A65F-0040963251E5}",
    L"{F5078F34-C551-11D3-89B9-0000F81FE221}",
};

/// Throws FileException for a file that exists and cannot be read.
bool HasContent(const std::wstring& path) {
    const FileSpec file{FilePath(path)};
    if (!file.Exists()) {
        return false;
    }
    // Shared, because other threads may be adding the same schema to their documents.
    const FileChannel channel = file.Open(OpenRead | OpenShareRead);
    char first = 0;
    std::uint32_t count = 0;
    if (file.GetSize() != 0) {
        channel.Read(&first, sizeof first, &count);
    }
    channel.Close();
    return count != 0;
}

/// Nothing when the file cannot be read as XML.
std::optional<std::wstring> ReadTargetNamespace(const std::wstring& path) {
    const ComPtr<IXMLDOMDocument2> schema = WinDocument::createMsxmlDocument();
    if (!schema) {
        return std::nullopt;
    }
    ReadInIsolation(*schema.Get());
    ComPtr<IXMLDOMElement> root;
    Variant value;
    if (!LoadResource(*schema.Get(), path) || FAILED(schema->get_documentElement(root.Receive())) ||
        FAILED(root->getAttribute(Bstr(L"targetNamespace").Get(), value.Receive()))) {
        return std::nullopt;
    }
    return std::wstring(value.View());
}

}  // namespace

void WinDocument::ensureSchemaCache() {
    for (const wchar_t* name : SchemaCacheClasses) {
        if (!mpXS) {
            mpXS.CreateInstance(name);
        }
    }
}

bool WinDocument::setExternalSchemaLocation(const std::wstring& nSpace, const std::wstring& newValue) {
    ensureSchemaCache();
    const ComPtr<IXMLDOMDocument2> pDoc = createMsxmlDocument();
    Report(pDoc->put_async(VARIANT_FALSE), L"Error executing \"pDoc->put_async(VARIANT_FALSE)\"\n");
    Report(pDoc->put_resolveExternals(VARIANT_TRUE), L"Error executing \"pDoc->put_resolveExternals(VARIANT_TRUE)\"\n");
    Report(pDoc->setProperty(Bstr(L"ProhibitDTD").Get(), Variant::Bool(false)),
           L"Error executing \"pDoc->setProperty( CComBSTR(L\"ProhibitDTD\"), CComVariant(false))\"\n");

    VARIANT_BOOL isSuccessful = VARIANT_FALSE;
    ReportAndThrow(pDoc->load(MakeStringVariant(newValue), &isSuccessful),
                   L"Error executing \"pDoc->load(CComVariant(newValue.c_str()), &isSuccessful)\"\n");
    if (isSuccessful != VARIANT_TRUE) {
        TraceParserError("load schema returned an error\n");
    }
    ReportAndThrow(mpXS->add(Bstr(nSpace).Get(), Variant::Dispatch(pDoc.Get())),
                   L"Error executing \"mpXS->add(CComBSTR(nSpace.c_str()), CComVariant(pDoc.GetInterfacePtr()))\"\n");
    return SUCCEEDED(mpXS->validate());
}

bool WinDocument::setExternalSchemaFile(const std::wstring& path) {
    if (!HasContent(path)) {
        return false;
    }
    ensureSchemaCache();
    const std::optional<std::wstring> nSpace = ReadTargetNamespace(path);
    return nSpace && SUCCEEDED(mpXS->add(Bstr(*nSpace).Get(), MakeStringVariant(path)));
}

void WinDocument::clearExternalSchemas() {
    mpXS = nullptr;
}

bool WinDocument::haveDefaultValue(const std::wstring& nSpace, const std::wstring& name) {
    if (!mpXS) {
        setExternalSchemaLocation(nSpace, nSpace);
        TraceParserError("setExternalSchemaLocation should be called before haveDefaultValue.");
    }
    Bstr value;
    return findDefaultValue(name, GlobalElements(nSpace), value);
}

const std::wstring& WinDocument::getDefaultValue(const std::wstring& nSpace, const std::wstring& name,
                                                 RefPointer<std::wstring>& holder) {
    if (!mpXS) {
        TraceParserError("setExternalSchemaLocation should be called before getDefaultValue.");
        setExternalSchemaLocation(nSpace, nSpace);
    }
    Bstr value;
    findDefaultValue(name, GlobalElements(nSpace), value);
    return Deliver(value, holder);
}

ComPtr<ISchemaItemCollection> WinDocument::GlobalElements(const std::wstring& nSpace) const {
    ComPtr<ISchema> schema;
    ReportAndThrow(mpXS->getSchema(Bstr(nSpace).Get(), schema.Receive()),
                   L"Error executing \"mpXS->getSchema(CComBSTR(nSpace.c_str()), &pSchema)\"\n");
    ComPtr<ISchemaItemCollection> elements;
    ReportAndThrow(schema->get_elements(elements.Receive()),
                   L"Error executing \"pSchema->get_elements(&pItemColl)\"\n");
    return elements;
}

}  // namespace DOM
