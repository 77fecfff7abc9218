/*
 * Builds the exceptions by which the backend reports failure. The Throw functions differ in the
 * code they carry, in the catalogue text and in whether a note explains the cause; ThrowExplained
 * takes its note from ReasonFor.
 */
#include "dom/msxml/Failures.h"

#include "DrevanVelkor/EventException.h"
#include "base/DrevanText.h"
#include "base/Encodings.h"
#include "base/SystemErrorText.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"

namespace DOM {

namespace {

const DrevanText DomError(Detail::DomErrorCode, "DOM Error");
const DrevanText MsxmlMissing(-96001, "MSXML 4.0 (or later) parser is not installed.");

[[gnu::constructor]] void WordEventExceptionsFromCatalogue() {
    // Runs while the library loads. The lambda reads DomError when it is called and not now, so
    // DomError need not be constructed yet.
    Detail::wordDomError = [] { return DomError.GetText(); };
}

}  // namespace

std::wstring ReasonFor(HRESULT result) {
    ComPtr<IErrorInfo> info;
    Bstr reason;
    // GetErrorInfo also clears the thread's error object, so a second call for the same failure
    // would get the system's text. An empty description counts as none.
    if (GetErrorInfo(0, info.Receive()) == S_OK && SUCCEEDED(info->GetDescription(reason.Receive())) &&
        !reason.View().empty()) {
        return std::wstring(reason.View());
    }
    return GetHresultText(result);
}

IDOMException::IDOMException(int domCode) : IDOMException(domCode, DomError) {}

void ThrowDomError(int code) {
    throw IDOMException(code);
}

void ThrowExplained(HRESULT result, int code) {
    throw IDOMException(code).SetNote(Utf16ToAnsi(ReasonFor(result)));
}

void ThrowShortOfMemory() {
    throw IDOMException(IDOMException::INVALID_ACCESS_ERR).SetNote(Utf16ToAnsi(GetHresultText(E_OUTOFMEMORY)));
}

void ThrowNotSupported() {
    ThrowDomError(IDOMException::NOT_SUPPORTED_ERR);
}

void ThrowInvalidAccess() {
    ThrowDomError(IDOMException::INVALID_ACCESS_ERR);
}

void ThrowMsxmlMissing() {
    throw IDOMException(IDOMException::NOT_SUPPORTED_ERR, MsxmlMissing);
}

}  // namespace DOM
