// How a document gets its content: from a path or URL, or from a buffer.
#include <new>

#include "DrevanVelkor/ComError.h"
#include "DrevanVelkor/SystemException.h"
#include "dom/msxml/Calls.h"
#include "dom/msxml/Diagnostics.h"
#include "dom/msxml/InputBuffer.h"
#include "dom/msxml/WinDocument.h"

namespace DOM {

namespace {

ComPtr<IXMLDOMParseError> ParseErrorOf(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMParseError> error;
    document.get_parseError(error.Receive());
    return error;
}

/// A buffer's text, for as many documents as need to read it.
class BufferText {
public:
    explicit BufferText(const InputBuffer& buffer)
        : m_utf8(buffer.DecodeToUtf8()), m_bytes{buffer.CutShort(), buffer.WasBigEndian()} {
        if (!m_utf8) {
            m_wide = buffer.Decode();
        }
    }

    /// How the document takes the text as its new content, as a ReadingOutcome. The engine's documents read UTF-8 where
    /// it lies, and name what was wrong with the host's bytes; MSXML is given the text alone.
    HRESULT LoadInto(const ComPtr<IXMLDOMDocument2>& document) const {
        ComPtr<IXMLDOMUtf8Document> engine;
        const bool isEngine = SUCCEEDED(document.Query(engine));
        VARIANT_BOOL isLoaded = VARIANT_FALSE;
        if (isEngine && (!m_utf8 || !m_bytes.cutShort.empty())) {
            const std::string_view utf8 = m_utf8 ? m_utf8->View() : std::string_view();
            const HRESULT result = engine->loadDecoded(m_utf8 ? nullptr : m_wide.Get(), utf8, m_bytes, &isLoaded);
            return ReadingOutcome(result, isLoaded);
        }
        if (!m_utf8) {
            return ReadText(*document.Get(), m_wide);
        }
        if (!isEngine) {
            return ReadText(*document.Get(), m_utf8->Widen());
        }
        const std::string_view bytes = m_utf8->View();
        const HRESULT result = engine->loadUtf8(bytes.data(), bytes.size(), &isLoaded);
        return ReadingOutcome(result, isLoaded);
    }

private:
    std::optional<Utf8Text> m_utf8;
    Bstr m_wide;
    DecodedBytes m_bytes;
};

/// Judges the text alone, in a trial whose tree is dropped. The error of the real reading would not tell: that may have
/// stopped at a prohibited DOCTYPE, or have come from a DTD, entity or schema that the text names.
bool IsIllFormed(const BufferText& text) {
    const ComPtr<IXMLDOMDocument2> trial = WinDocument::createMsxmlDocument();
    if (!trial) {
        return false;
    }
    ReadInIsolation(*trial.Get());
    if (text.LoadInto(trial) == S_OK) {
        return false;
    }
    const ComPtr<IXMLDOMParseError> error = ParseErrorOf(*trial.Get());
    LONG code = S_OK;
    return error && SUCCEEDED(error->get_errorCode(&code)) && code == XML_E_NOT_WELL_FORMED;
}

/// Junk before the declaration is skipped, but only once the buffer has proved ill-formed as it stands: a sound
/// document can have "<?xm" in a comment, a CDATA section or a processing instruction. Gives a ReadingOutcome.
HRESULT LoadBuffer(const ComPtr<IXMLDOMDocument2>& document, const InputBuffer& buffer) {
    try {
        const BufferText text(buffer);
        const HRESULT outcome = text.LoadInto(document);
        if (outcome != S_FALSE || !buffer.FromDeclaration() || !IsIllFormed(text)) {
            return outcome;
        }
    } catch (const SystemException::Win32& failure) {
        if (failure.GetSystemCode() != ERROR_NO_UNICODE_TRANSLATION || !buffer.FromDeclaration()) {
            throw;
        }
    }
    return BufferText(*buffer.FromDeclaration()).LoadInto(document);
}

/// As LoadBuffer, where a text that memory cannot hold once decoded is a shortage of the reading like any other.
HRESULT ReadBuffer(const ComPtr<IXMLDOMDocument2>& document, const InputBuffer& buffer) {
    try {
        return LoadBuffer(document, buffer);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const _com_error& failure) {
        if (failure.Error() != E_OUTOFMEMORY) {
            throw;
        }
        return E_OUTOFMEMORY;
    }
}

/// The attribute as "SelectionNamespaces" wants it; empty unless it declares a prefix. That list has no escapes, so a
/// namespace that holds both kinds of quote is left out.
std::wstring PrefixDeclaration(IXMLDOMNode& attribute) {
    Bstr name;
    Variant value;
    if (FAILED(attribute.get_nodeName(name.Receive())) || !name.View().starts_with(L"xmlns:") ||
        FAILED(attribute.get_nodeValue(value.Receive()))) {
        return {};
    }
    for (const wchar_t quote : {L'\'', L'"'}) {
        if (value.View().find(quote) == std::wstring_view::npos) {
            return std::wstring(name.View()) + L'=' + quote + std::wstring(value.View()) + quote;
        }
    }
    return {};
}

std::wstring RootPrefixDeclarations(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMNode> root;
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    LONG count = 0;
    if (FAILED(document.selectSingleNode(Bstr(L"//*").Get(), root.Receive())) || !root ||
        FAILED(root->get_attributes(attributes.Receive())) || FAILED(attributes->get_length(&count))) {
        return {};
    }
    std::wstring declarations;
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> attribute;
        if (FAILED(attributes->get_item(i, attribute.Receive())) || !attribute) {
            continue;
        }
        if (const std::wstring declaration = PrefixDeclaration(*attribute.Get()); !declaration.empty()) {
            declarations.append(declarations.empty() ? L"" : L" ").append(declaration);
        }
    }
    return declarations;
}

}  // namespace

bool WinDocument::load(const std::wstring& pathOrUrl, bool async) {
    const ComPtr<IXMLDOMDocument2> document = createMsxmlDocument();
    if (!document) {
        return false;
    }
    if (!validateOnParse) {
        document->put_async(static_cast<VARIANT_BOOL>(async));
    }
    ApplyReadSettings(*document.Get());
    const ShortageReport& shortage = ShortageReport::Prepared();
    if (!FinishReading(document, ReadResource(*document.Get(), pathOrUrl), shortage)) {
        return false;
    }
    setupXPathNamespaces();
    return true;
}

bool WinDocument::parse(unsigned char* bytes, unsigned length) {
    const ComPtr<IXMLDOMDocument2> document = createMsxmlDocument();
    if (!document) {
        return false;
    }
    document->put_preserveWhiteSpace(VARIANT_TRUE);
    ApplyReadSettings(*document.Get());
    const ShortageReport& shortage = ShortageReport::Prepared();
    const bool isRead = FinishReading(document, ReadBuffer(document, InputBuffer({bytes, length})), shortage);
    // After a failure this applies to the earlier content.
    setupXPathNamespaces();
    return isRead;
}

void WinDocument::ApplyReadSettings(IXMLDOMDocument2& document) const {
    document.put_validateOnParse(validateOnParse ? VARIANT_TRUE : VARIANT_FALSE);
    if (validateOnParse) {
        document.put_async(VARIANT_FALSE);
        document.put_resolveExternals(VARIANT_TRUE);
        for (const wchar_t* name :
             {L"UseInlineSchema", L"ResolveExternals", L"MultipleErrorMessages", L"PopulateElementDefaultValues"}) {
            SetSwitch(document, name, true);
        }
        if (mpXS) {
            document.putref_schemas(MakeDispatchVariant(mpXS));
        }
    }
    SetSwitch(document, L"ProhibitDTD", prohibitDTD);
}

bool WinDocument::FinishReading(ComPtr<IXMLDOMDocument2> document, HRESULT outcome, const ShortageReport& shortage) {
    if (outcome == S_OK) {
        adoptMsxmlDocument(std::move(document));
    } else if (outcome != E_OUTOFMEMORY) {
        reportParseError(ParseErrorOf(*document.Get()).Get());
    } else if (errorCallback != nullptr) {
        shortage.Give(errorCallback, errorCallbackUser);
    }
    return outcome == S_OK;
}

void WinDocument::reportParseError(IXMLDOMParseError* error) const {
    if (errorCallback != nullptr && error != nullptr && DumpParseError(*error)) {
        const ParseErrorRecord record = MakeParseErrorRecord(*error);
        errorCallback(errorCallbackUser, &record);
    }
}

void WinDocument::setupXPathNamespaces() {
    IXMLDOMDocument2& document = Required(msxmlDocument);
    document.setProperty(Bstr(L"SelectionLanguage").Get(), Variant::Text(Bstr(L"XPath")));
    if (const std::wstring declarations = RootPrefixDeclarations(document); !declarations.empty()) {
        document.setProperty(Bstr(L"SelectionNamespaces").Get(), MakeStringVariant(declarations));
    }
}

}  // namespace DOM
