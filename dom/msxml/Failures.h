// The ways in which an operation of the model fails with an IDOMException.
#pragma once

#include <string>

#include "DrevanVelkor/IDOMException.h"
#include "platform/win32/Errors.h"

namespace DOM {

[[noreturn]] void ThrowDomError(int code);
[[noreturn]] void ThrowNotSupported();
[[noreturn]] void ThrowInvalidAccess();
[[noreturn]] void ThrowMsxmlMissing();

/// The object of a RefPointer or ComPtr; throws INVALID_ACCESS_ERR when there is none.
template <typename Holder>
auto& Required(const Holder& holder) {
    if (!holder) {
        ThrowInvalidAccess();
    }
    return *holder.Get();
}

/// Throws when a call on MSXML has failed. The host is not told the HRESULT.
inline void Check(HRESULT result, int code = IDOMException::INVALID_ACCESS_ERR) {
    if (FAILED(result)) {
        ThrowDomError(code);
    }
}

/// What the call that failed with `result` left as the thread's error object, or else the system's text for `result`.
/// Takes the error object.
std::wstring ReasonFor(HRESULT result);

/// Throws the code with the reason that the failed call gave, or else the system's text for its result, as the note.
[[noreturn]] void ThrowExplained(HRESULT result, int code);

/// As Check, with that note.
inline void CheckAndExplain(HRESULT result, int code = IDOMException::INVALID_ACCESS_ERR) {
    if (FAILED(result)) {
        ThrowExplained(result, code);
    }
}

/// Throws INVALID_ACCESS_ERR with the system's text for a shortage of memory as the note, as the engine's own
/// shortages are told.
[[noreturn]] void ThrowShortOfMemory();

}  // namespace DOM
