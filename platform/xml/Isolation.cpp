#include "platform/xml/Isolation.h"

#include <algorithm>

#include <libxml/SAX2.h>

#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

// libxml2 must be set up before two threads use it at once. It is never cleaned up: the host may still need it.
[[maybe_unused]] const bool isInitialized = (xmlInitParser(), true);

void IgnoreMessage(void* /*context*/, const char* /*format*/, ...) {}

}  // namespace

// A template because later releases of libxml2 pass the error as a constant.
template <typename Error>
void Isolation::Report(void* isolation, Error* error) {
    try {
        if (const ErrorHandler& onError = static_cast<Isolation*>(isolation)->m_onError;
            onError && error->level >= XML_ERR_ERROR) {
            onError(*error);
        }
    } catch (...) {
        // libxml2's own result still says that the work failed.
    }
}

Isolation::Isolation(ErrorHandler onError)
    : m_onError(std::move(onError)),
      m_structuredHandler(xmlStructuredError, &Report),
      m_structuredContext(xmlStructuredErrorContext, this),
      m_genericHandler(xmlGenericError, &IgnoreMessage),
      m_nodeMade(xmlRegisterNodeDefaultValue, nullptr),
      m_nodeFreed(xmlDeregisterNodeDefaultValue, nullptr) {}

std::string ReasonOf(const xmlError& error) {
    std::string reason(Trimmed(error.message != nullptr ? error.message : "unknown error"));
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason;
}

Owned<xmlParserCtxt, xmlFreeParserCtxt> MakeParser(int options) {
    Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(Allocated(xmlNewParserCtxt()));
    xmlSAXVersion(parser->sax, 2);
    parser->options = 0;
    xmlCtxtUseOptions(parser.get(), options);
    return parser;
}

}  // namespace Platform::Xml
