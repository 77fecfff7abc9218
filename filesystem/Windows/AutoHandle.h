#pragma once

#include <utility>

#include "platform/win32/File.h"

namespace FileSystem_Win32 {

/// The owner of one Win32 handle. Null and the invalid handle are held as they are, and not closed.
class AutoHandle {
public:
    explicit AutoHandle(HANDLE handle) noexcept : m_handle(handle) {}
    AutoHandle(AutoHandle&& other) noexcept : m_handle(other.Detach()) {}

    AutoHandle& operator=(AutoHandle&& other) noexcept {
        const AutoHandle former(std::exchange(m_handle, other.Detach()));
        return *this;
    }

    ~AutoHandle() {
        if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(m_handle);
        }
    }

    HANDLE Get() const noexcept { return m_handle; }

    /// Hands the handle to the caller.
    HANDLE Detach() noexcept { return std::exchange(m_handle, nullptr); }

private:
    HANDLE m_handle;
};

}  // namespace FileSystem_Win32
