/*
 * Turns MSXML's parse errors and failed results into text for the debugger, the trace, standard
 * error and the host's error callback. A parse error is read getter by getter through NumberOf and
 * TextOf, and becomes either a ParseErrorRecord or a debugger dump. A bare result goes from Report
 * to PrintHresultMessage, whose text FindMessage looks up. ShortageReport is the exception to
 * building text on demand: it is filled in advance, for use when memory has run out.
 */
#include "dom/msxml/Diagnostics.h"

#include <memory>
#include <new>

#include "base/BoundedText.h"
#include "base/Encodings.h"
#include "base/SystemErrorText.h"
#include "base/Trace.h"
#include "platform/win32/Debugger.h"
#include "platform/win32/Messages.h"
#include "platform/win32/WideOutput.h"

namespace DOM {

namespace {

// Searched in this order, and the first module with a text for the code wins. The system's own
// table comes last.
constexpr const wchar_t* MessageModules[] = {L"msxml6r.dll", L"wininet.dll", L"dhtmled.dll"};

// What the error object fails to deliver counts as absent.

LONG NumberOf(IXMLDOMParseError& error, HRESULT (IXMLDOMParseError::*method)(LONG*)) {
    // The getter's result is ignored, so this 0 stands when it fails without writing. A failed
    // get_errorCode then reads as S_OK, and DumpParseError writes nothing.
    LONG number = 0;
    (error.*method)(&number);
    return number;
}

Bstr TextOf(IXMLDOMParseError& error, HRESULT (IXMLDOMParseError::*method)(BSTR*)) {
    Bstr text;
    (error.*method)(text.Receive());
    return text;
}

std::wstring CodeAndLine(LONG code, LONG line) {
    // The longest line fits: 14 characters up to "0x", 8 hex digits, 12 up to the line number, 11
    // for the lowest LONG, the line break and the NUL make 47.
    char text[64];
    BoundedSnprintf(text, sizeof text, "Error (Code=0x%x) at Line : %ld\n", static_cast<unsigned>(code), long{line});
    return AnsiToUtf16(text);
}

using MessageText = std::unique_ptr<wchar_t, decltype(&LocalFree)>;

MessageText LookUpMessage(DWORD source, HMODULE module, HRESULT result) {
    wchar_t* text = nullptr;
    // FormatMessageW allocates the buffer itself, which is why LocalFree must release it. When it
    // finds no message, the pointer stays null and the result tests as false.
    FormatMessageW(source | FORMAT_MESSAGE_ALLOCATE_BUFFER, module, result, LANG_USER_DEFAULT, &text, 0, nullptr);
    return {text, LocalFree};
}

MessageText FindMessage(HRESULT result) {
    for (const wchar_t* name : MessageModules) {
        // The module is mapped without running its entry point or loading what it depends on,
        // since just its message table is wanted. The text found is a separate allocation, and so
        // outlives the module, which is freed on return.
        const std::unique_ptr<void, decltype(&FreeLibrary)> module(
            LoadLibraryExW(name, nullptr, DONT_RESOLVE_DLL_REFERENCES), FreeLibrary);
        if (!module) {
            continue;
        }
        if (MessageText text = LookUpMessage(FORMAT_MESSAGE_FROM_HMODULE, module.get(), result)) {
            return text;
        }
    }
    return LookUpMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, result);
}

}  // namespace

void TraceParserError(const char* text) {
    UTrace::ErrorComponent("XMLParser", "%s", text);
}

ParseErrorRecord MakeParseErrorRecord(IXMLDOMParseError& error) {
    // One code is told apart for the host. Any other, even 0, becomes OtherError, so whether there
    // is an error at all is for the caller to find out first.
    const bool lacksSchema = NumberOf(error, &IXMLDOMParseError::get_errorCode) == XML_E_NO_SCHEMA_FOR_ROOT;
    ParseErrorRecord record;
    record.kind = lacksSchema ? ParseErrorRecord::NoSchemaForRoot : ParseErrorRecord::OtherError;
    record.line = NumberOf(error, &IXMLDOMParseError::get_line);
    record.sourceText = TextOf(error, &IXMLDOMParseError::get_srcText).View();
    record.reason = TextOf(error, &IXMLDOMParseError::get_reason).View();
    return record;
}

bool DumpParseError(IXMLDOMParseError& error) {
    const LONG code = NumberOf(error, &IXMLDOMParseError::get_errorCode);
    if (code == S_OK) {
        return false;
    }
    // Copied, because the Bstr is freed at the end of this statement and the reason is needed
    // twice below.
    const std::wstring reason(TextOf(error, &IXMLDOMParseError::get_reason).View());
    OutputDebugStringW(L"\nXXXXXXXXXX\n");
    PrintDebugLine(TextOf(error, &IXMLDOMParseError::get_url).Get());
    OutputDebugStringW(CodeAndLine(code, NumberOf(error, &IXMLDOMParseError::get_line)).c_str());
    PrintDebugLine(TextOf(error, &IXMLDOMParseError::get_srcText).Get());
    PrintDebugLine(Bstr(L"Because " + reason).Get());
    OutputDebugStringW(L"XXXXXXXXXX\n");
    TraceParserError(Utf16ToAnsi(reason).c_str());
    return true;
}

const ShortageReport& ShortageReport::Prepared() {
    // Made once, even when threads race for it. If making it throws, the next call tries again.
    static const ShortageReport report;
    return report;
}

ShortageReport::ShortageReport() {
    // Both forms of the reason are made here, so that Give has no text left to convert.
    m_record.kind = ParseErrorRecord::OtherError;
    m_record.reason = GetHresultText(E_OUTOFMEMORY);
    m_tracedReason = Utf16ToAnsi(m_record.reason);
}

void ShortageReport::Give(ErrorCallback callback, void* user) const {
    try {
        TraceParserError(m_tracedReason.c_str());
    } catch (const std::bad_alloc&) {
        // A trace line that cannot be made keeps nothing from the host.
    }
    // The callback gets the address of the one shared record, not a copy of its own.
    callback(user, &m_record);
}

void PrintDebugLine(BSTR text) {
    if (text != nullptr) {
        OutputDebugStringA(Utf16ToAnsi(text).c_str());
        OutputDebugStringA("\n");
    }
}

void PrintHresultMessage(HRESULT result) {
    // E_OUTOFMEMORY, for instance, is printed as "Error 8007000E:" and the text. A code without a
    // text in any table still shows its number.
    if (const MessageText text = FindMessage(result)) {
        Platform::PrintWide(stderr, L"Error %08X: %s\n", static_cast<DWORD>(result), text.get());
    } else {
        Platform::PrintWide(stderr, L"Unknown Error %08X\n", static_cast<DWORD>(result));
    }
}

void Report(HRESULT result, const wchar_t* heading) {
    if (result != S_OK) {
        Platform::PrintWide(stderr, L"%s", heading);
        PrintHresultMessage(result);
    }
}

void ReportReason(HRESULT result, const std::wstring& reason, const wchar_t* heading) {
    // Unlike Report, this does not test the result, so S_OK would be written as well.
    Platform::PrintWide(stderr, L"%s", heading);
    Platform::PrintWide(stderr, L"Error %08X: %s\n", static_cast<DWORD>(result), reason.c_str());
}

void ReportAndThrow(HRESULT result, const wchar_t* heading) {
    Report(result, heading);
    if (FAILED(result)) {
        // S_FALSE is printed by Report but does not get here. A handler must name long, as C++
        // converts no numbers when it matches a catch.
        throw long{result};
    }
}

}  // namespace DOM
