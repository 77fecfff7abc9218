// What the backend writes about MSXML's failures: to the debugger, the trace and standard error.
#pragma once

#include <string>

#include "DrevanVelkor/ParseErrorRecord.h"
#include "platform/xml/Msxml.h"

namespace DOM {

/// Writes an error line to the trace. The text is not a format.
void TraceParserError(const char* text);

ParseErrorRecord MakeParseErrorRecord(IXMLDOMParseError& error);

/// Writes the error to the debugger, and its reason to the trace. Returns false, writing nothing, when its code is 0.
bool DumpParseError(IXMLDOMParseError& error);

/// What the error callback is told of a reading that ran out of memory, which leaves no parse error to tell it. It must
/// exist before the reading, since after it there may be no memory to make it with.
class ShortageReport {
public:
    /// The one report, made by the first call, and freed with the library.
    static const ShortageReport& Prepared();

    /// Traces the reason, and passes the record to the callback.
    void Give(ErrorCallback callback, void* user) const;

private:
    ShortageReport();

    ParseErrorRecord m_record;
    std::string m_tracedReason;
};

/// Writes a line to the debugger; nothing for a null text.
void PrintDebugLine(BSTR text);

/// Writes the number and the system's text for it to standard error.
void PrintHresultMessage(HRESULT result);

/// Unless the result is S_OK, writes `heading` and then the result to standard error.
void Report(HRESULT result, const wchar_t* heading);

/// The same, and then a failure is thrown as a bare, negative long.
void ReportAndThrow(HRESULT result, const wchar_t* heading);

/// Writes `heading`, and then the number with the reason that was given for it in place of the system's text.
void ReportReason(HRESULT result, const std::wstring& reason, const wchar_t* heading);

}  // namespace DOM
