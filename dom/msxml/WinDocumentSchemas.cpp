// A document's schema cache. Hosts know the headings of its reports as they stand, so they are not reworded when the
// calls that they quote are.
#include <optional>

#include "base/BaseTexts.h"
#include "base/Encodings.h"
#include "base/SystemErrorText.h"
#include "dom/msxml/Calls.h"
#include "dom/msxml/Diagnostics.h"
#include "dom/msxml/Failures.h"
#include "dom/msxml/WinDocument.h"
#include "filesystem/FileChannel.h"
#include "filesystem/FileSpec.h"
#include "filesystem/FileSystem.h"

namespace DOM {

namespace {

constexpr const char8_t* StoppedLibrary = u8"the library is stopped: XML_ReleaseImplementation has been called";

/// The cache of MSXML 6.0, and then those of older versions.
constexpr const wchar_t* SchemaCacheClasses[] = {
    L"Msxml2.XMLSchemaCache.6.0",
    L"{88D969C2-F192-11D4-A65F-0040963251E5}",
    L"{F5078F34-C551-11D3-89B9-0000F81FE221}",
};

/// What MSXML says about a document that it did not load.
struct LoadFailure {
    HRESULT code;
    std::wstring reason;
};

LoadFailure LoadFailureOf(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMParseError> error;
    LONG code = E_FAIL;
    if (FAILED(document.get_parseError(error.Receive())) || !error || FAILED(error->get_errorCode(&code))) {
        return {E_FAIL, GetHresultText(E_FAIL)};
    }
    return {code, MakeParseErrorRecord(*error.Get()).reason};
}

/// Why MSXML cannot read what lies at the path at all, in the words of `load`; empty when it can, whatever the text.
std::wstring UnreadableCause(const std::wstring& path) {
    const ComPtr<IXMLDOMDocument2> trial = WinDocument::createMsxmlDocument();
    if (!trial) {
        return {};
    }
    ReadInIsolation(*trial.Get());
    if (LoadResource(*trial.Get(), path)) {
        return {};
    }
    const LoadFailure failure = LoadFailureOf(*trial.Get());
    return failure.code == XML_E_NOT_WELL_FORMED ? std::wstring() : failure.reason;
}

/// Why the file offers no schema; empty when it has content. Throws FileException for a file that exists and cannot
/// be read. The file layer cannot open a folder, and reads nothing from a pipe or a device, as from an empty file:
/// MSXML, which reads none of them, says what they are.
std::wstring LackOfContent(const std::wstring& path) {
    const FileSpec file{FilePath(path)};
    if (!file.Exists()) {
        return GetHresultText(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    }
    std::uint32_t count = 0;
    if (!file.IsFolder()) {
        // Shared, because other threads may be adding the same schema to their documents.
        const FileChannel channel = file.Open(OpenRead | OpenShareRead);
        char first = 0;
        if (file.GetSize() != 0) {
            channel.Read(&first, sizeof first, &count);
        }
        channel.Close();
    }
    if (count != 0) {
        return {};
    }
    const std::wstring unreadable = UnreadableCause(path);
    return unreadable.empty() ? L"The file is empty." : unreadable;
}

/// The cause, after the schema's path or URL unless it names that already.
std::string Cause(const std::wstring& pathOrUrl, const std::wstring& cause) {
    return Utf16ToAnsi(cause.find(pathOrUrl) != std::wstring::npos ? cause : L"\"" + pathOrUrl + L"\": " + cause);
}

void TraceRefusal(const std::wstring& pathOrUrl, const std::wstring& cause) {
    TraceParserError((Cause(pathOrUrl, cause) + "\n").c_str());
}

/// Nothing, with the cause, when the file cannot be read as XML.
std::optional<std::wstring> ReadTargetNamespace(const std::wstring& path, std::wstring& cause) {
    const ComPtr<IXMLDOMDocument2> schema = WinDocument::createMsxmlDocument();
    if (!schema) {
        cause = GetHresultText(E_FAIL);
        return std::nullopt;
    }
    ReadInIsolation(*schema.Get());
    ComPtr<IXMLDOMElement> root;
    Variant value;
    if (!LoadResource(*schema.Get(), path)) {
        cause = LoadFailureOf(*schema.Get()).reason;
        return std::nullopt;
    }
    if (FAILED(schema->get_documentElement(root.Receive())) ||
        FAILED(root->getAttribute(Bstr(L"targetNamespace").Get(), value.Receive()))) {
        cause = GetHresultText(E_FAIL);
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
    const HRESULT loaded = pDoc->load(MakeStringVariant(newValue), &isSuccessful);
    const std::optional<LoadFailure> failure =
        isSuccessful == VARIANT_TRUE ? std::nullopt : std::optional(LoadFailureOf(*pDoc.Get()));
    const wchar_t* const loadHeading =
        L"Error executing \"pDoc->load(CComVariant(newValue.c_str()), &isSuccessful)\"\n";
    // S_FALSE, which has no text, says only that the document did not load: its parse error says why.
    if (loaded == S_FALSE && failure) {
        ReportReason(failure->code, AnsiToUtf16(Cause(newValue, failure->reason)), loadHeading);
    } else {
        ReportAndThrow(loaded, loadHeading);
    }
    if (failure) {
        TraceParserError(("load schema returned an error: " + Cause(newValue, failure->reason) + "\n").c_str());
    }
    const HRESULT added = mpXS->add(Bstr(nSpace).Get(), Variant::Dispatch(pDoc.Get()));
    // A document that did not load has had its cause traced.
    if (const std::wstring refusal = FAILED(added) ? ReasonFor(added) : std::wstring(); !failure && !refusal.empty()) {
        TraceRefusal(newValue, refusal);
    }
    ReportAndThrow(added,
                   L"Error executing \"mpXS->add(CComBSTR(nSpace.c_str()), CComVariant(pDoc.GetInterfacePtr()))\"\n");
    return SUCCEEDED(mpXS->validate());
}

bool WinDocument::setExternalSchemaFile(const std::wstring& path) {
    // The file layer stops with the library, and it would only say that a contract was broken.
    if (!FileSystem::IsStarted()) {
        throw DrevanException(DrevanTextArgs(BaseTexts::RuntimeError, {StoppedLibrary}));
    }
    if (const std::wstring lack = LackOfContent(path); !lack.empty()) {
        TraceRefusal(path, lack);
        return false;
    }
    ensureSchemaCache();
    std::wstring cause;
    const std::optional<std::wstring> nSpace = ReadTargetNamespace(path, cause);
    const HRESULT added = nSpace ? mpXS->add(Bstr(*nSpace).Get(), MakeStringVariant(path)) : E_FAIL;
    if (FAILED(added)) {
        TraceRefusal(path, nSpace ? ReasonFor(added) : cause);
    }
    return SUCCEEDED(added);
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
