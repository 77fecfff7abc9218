// What the backend writes about MSXML's failures: to the debugger, the trace and standard error.
#pragma once

#include "DrevanVelkor/ParseErrorRecord.h"
#include "platform/xml/Msxml.h"

namespace DOM {

/// Writes an error line to the trace. The text is not a format.
void TraceParserError(const char* text);

ParseErrorRecord MakeParseErrorRecord(IXMLDOMParseError& error);

/// Writes the error to the debugger, and its reason to the trace. Returns false, writing nothing, when its code is 0.
bool DumpParseError(IXMLDOMParseError& error);

/// Writes a line to the debugger; nothing for a null text.
void PrintDebugLine(BSTR text);

/// Writes the number and the system's text for it to standard error.
void PrintHresultMessage(HRESULT result);

/// Unless the result is S_OK, writes `heading` and then the result to standard error.
void Report(HRESULT result, const wchar_t* heading);

/// The same, and then a failure is thrown as a bare, negative long.
void ReportAndThrow(HRESULT result, const wchar_t* heading);

}  // namespace DOM
