// The host may use libxml2 too. What it has set must not reach our work, and must be as it was afterwards.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace Platform::Xml {

/// xmlGenericErrorFunc, without the attribute that keeps it from being a template argument.
using MessageHandler = void (*)(void* context, const char* format, ...);

/// Gives a variable another value for the length of a scope.
template <typename T>
class Override {
public:
    Override(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_former(std::exchange(variable, value)) {}
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { m_variable = m_former; }

private:
    T& m_variable;
    T m_former;
};

/// Stands around every use of libxml2 that may report an error or make a node of its own. For its life the calling
/// thread's handlers are ours: errors go to `onError`, nothing is printed, and the host hears of no node.
class Isolation {
public:
    /// An exception from the handler is dropped, since it would have to cross libxml2.
    using ErrorHandler = std::function<void(const xmlError&)>;

    /// `onError` hears of errors, and of warnings too when `lowest` is XML_ERR_WARNING.
    explicit Isolation(ErrorHandler onError = nullptr, xmlErrorLevel lowest = XML_ERR_ERROR);

private:
    template <typename Error>
    static void Report(void* isolation, Error* error);

    ErrorHandler m_onError;
    xmlErrorLevel m_lowest;
    Override<xmlStructuredErrorFunc> m_structuredHandler;
    Override<void*> m_structuredContext;
    Override<MessageHandler> m_genericHandler;
    Override<xmlRegisterNodeFunc> m_nodeMade;
    Override<xmlDeregisterNodeFunc> m_nodeFreed;
};

/// libxml2's message for an error, as one line.
std::string ReasonOf(const xmlError& error);

template <auto Free>
struct IsolatedDeleter {
    template <typename T>
    void operator()(T* object) const {
        const Isolation isolation;
        Free(object);
    }
};

/// The owner of something that libxml2 or libxslt made, and that `Free` frees.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, IsolatedDeleter<Free>>;

/// libxml2's free function, read so because the process's exit may change it while another thread is in a call.
inline xmlFreeFunc XmlFree() noexcept {
    return std::atomic_ref(xmlFree).load(std::memory_order_relaxed);
}

/// A parser with libxml2's own tree-building handlers, and none of the host's defaults.
Owned<xmlParserCtxt, xmlFreeParserCtxt> MakeParser(int options);

}  // namespace Platform::Xml
