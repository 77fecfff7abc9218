// Where the calls of the platform layer learn that a test wants them to fail.
#pragma once

#include <atomic>

#include "platform/win32/Errors.h"

namespace Platform {

namespace Detail {

extern std::atomic<bool> failuresArePlanned;
DWORD CountCall(const char* call) noexcept;

}  // namespace Detail

/// The error with which the calling function is to fail this time, or 0. Outside tests it costs one load.
inline DWORD InjectedFailure(const char* call = __builtin_FUNCTION()) noexcept {
    return Detail::failuresArePlanned.load(std::memory_order_relaxed) ? Detail::CountCall(call) : ERROR_SUCCESS;
}

/// The same for a call that reports through the last error, which is set when the answer is true.
inline bool FailsByInjection(const char* call = __builtin_FUNCTION()) noexcept {
    const DWORD error = InjectedFailure(call);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
    }
    return error != ERROR_SUCCESS;
}

/// The same for a call that returns an HRESULT: S_OK, or the result to fail with.
inline HRESULT InjectedResult(const char* call = __builtin_FUNCTION()) noexcept {
    return ToResult(InjectedFailure(call));
}

}  // namespace Platform
