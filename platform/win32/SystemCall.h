// The frame around every file call: injected failures, want of memory and the last error.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "platform/win32/InjectedFailure.h"
#include "platform/win32/NativePath.h"

namespace Platform {

/// Copies a text and its terminator into a buffer of `size` units. False, with nothing written, when they do not fit.
inline bool CopyText(std::wstring_view text, wchar_t* buffer, std::size_t size) {
    if (text.size() >= size) {
        return false;
    }
    buffer[text.copy(buffer, size)] = L'\0';
    return true;
}

/// Runs `work`, which returns 0 or a Win32 error, and leaves that as the last error.
template <typename Work>
BOOL SystemCall(Work work, const char* call = __builtin_FUNCTION()) {
    DWORD error = InjectedFailure(call);
    try {
        error = error != ERROR_SUCCESS ? error : work();
    } catch (const std::bad_alloc&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    SetLastError(error);
    return error == ERROR_SUCCESS ? TRUE : FALSE;
}

/// The same for work on a path, which it is given in its native form.
template <typename Work>
BOOL PathCall(std::wstring_view win32Path, Work work, const char* call = __builtin_FUNCTION()) {
    return SystemCall(
        [&] {
            std::string path;
            const DWORD error = ToNativePath(win32Path, path);
            return error != ERROR_SUCCESS ? error : work(path);
        },
        call);
}

/// The same for work that makes a text. The result is its length when it fits the buffer with its terminator, the size
/// that it needs when not, and 0 after a failure.
template <typename Work>
DWORD TextCall(wchar_t* buffer, DWORD size, Work work, const char* call = __builtin_FUNCTION()) {
    std::wstring text;
    if (!SystemCall([&] { return work(text); }, call)) {
        return 0;
    }
    return static_cast<DWORD>(CopyText(text, buffer, size) ? text.size() : text.size() + 1);
}

}  // namespace Platform
