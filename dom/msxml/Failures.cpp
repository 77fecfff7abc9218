#include "dom/msxml/Failures.h"

#include "DrevanVelkor/EventException.h"
#include "base/DrevanText.h"

namespace DOM {

namespace {

const DrevanText DomError(Detail::DomErrorCode, "DOM Error");
const DrevanText MsxmlMissing(-96001, "MSXML 4.0 (or later) parser is not installed.");

[[gnu::constructor]] void WordEventExceptionsFromCatalogue() {
    Detail::wordDomError = [] { return DomError.GetText(); };
}

}  // namespace

IDOMException::IDOMException(int domCode) : IDOMException(domCode, DomError) {}

void ThrowDomError(int code) {
    throw IDOMException(code);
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
