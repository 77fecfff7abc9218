// Inside the engine a failure is an exception; at an interface method it becomes an HRESULT.
#pragma once

#include <new>
#include <string>
#include <utility>

#include "DrevanVelkor/ComError.h"
#include "platform/com/ErrorInfo.h"
#include "platform/win32/InjectedFailure.h"

namespace Platform::Xml {

struct Failure {
    HRESULT code = S_OK;
    std::string reason;
    long line = 0;  ///< in the document being read; 0 when the failure has no place there
};

inline void Require(bool condition, const char* reason) {
    if (!condition) {
        throw Failure{E_INVALIDARG, reason};
    }
}

/// For what libxml2 allocates: it reports a shortage by a null pointer.
template <typename T>
T* Allocated(T* object) {
    if (object == nullptr) {
        throw std::bad_alloc();
    }
    return object;
}

/// Runs the body of an interface method, which returns an HRESULT or nothing, and lets no exception out. A failure
/// leaves its reason as the thread's error object; any other exception leaves none.
template <typename Body>
HRESULT Answer(Body&& body, const char* method = __builtin_FUNCTION()) noexcept {
    const auto fail = [](HRESULT code, std::string_view reason = {}) {
        SetErrorDescription(reason);
        return code;
    };
    if (const HRESULT injected = InjectedResult(method); FAILED(injected)) {
        return fail(injected);
    }
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const Failure& failure) {
        return fail(failure.code, failure.reason);
    } catch (const _com_error& error) {
        return fail(error.Error());
    } catch (const std::bad_alloc&) {
        return fail(E_OUTOFMEMORY);
    } catch (...) {
        return fail(E_FAIL);
    }
}

}  // namespace Platform::Xml
