#include "platform/xml/Isolation.h"

#include <algorithm>
#include <cstdlib>

#include <libxml/SAX2.h>

#include "platform/win32/ProcessExit.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

// libxml2 must be set up before two threads use it at once. It is never cleaned up: the host may still need it.
[[maybe_unused]] const bool isInitialized = (xmlInitParser(), true);

void IgnoreMessage(void* /*context*/, const char* /*format*/, ...) {}

/// The C library's free under another address.
void FreeAfterExit(void* memory) {
    std::free(memory);
}

/// libxml2 cleans itself up when the process exits, unless its free function is not the C library's: its dictionaries'
/// lock and its per-thread state go, while a host's threads may still be inside it, in our calls. So at exit, and only
/// then, it gets the same function under another address, whose code stays, since the library is never unloaded.
struct KeptThroughExit {
    KeptThroughExit() noexcept = default;
    KeptThroughExit(const KeptThroughExit&) = delete;
    KeptThroughExit& operator=(const KeptThroughExit&) = delete;

    ~KeptThroughExit() {
        const std::atomic_ref freeFunction(xmlFree);
        if (Platform::ProcessIsExiting() && freeFunction.load(std::memory_order_relaxed) == &std::free) {
            freeFunction.store(&FreeAfterExit, std::memory_order_relaxed);
        }
    }
};

const KeptThroughExit keptThroughExit;

}  // namespace

// A template because later releases of libxml2 pass the error as a constant.
template <typename Error>
void Isolation::Report(void* isolation, Error* error) {
    try {
        if (const Isolation& self = *static_cast<Isolation*>(isolation);
            self.m_onError && error->level >= self.m_lowest) {
            self.m_onError(*error);
        }
    } catch (...) {
        // libxml2's own result still says that the work failed.
    }
}

Isolation::Isolation(ErrorHandler onError, xmlErrorLevel lowest)
    : m_onError(std::move(onError)),
      m_lowest(lowest),
      m_structuredHandler(xmlStructuredError, &Report),
      m_structuredContext(xmlStructuredErrorContext, this),
      m_genericHandler(xmlGenericError, &IgnoreMessage),
      m_nodeMade(xmlRegisterNodeDefaultValue, nullptr),
      m_nodeFreed(xmlDeregisterNodeDefaultValue, nullptr) {
    WatchForExit();
}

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
