// Windows, which here live inside the process: a class name and a handler for their messages.
#pragma once

#include <cstdint>

#include "platform/win32/Types.h"

using HWND = void*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_COPYDATA = 0x004A;

struct COPYDATASTRUCT {
    std::uintptr_t dwData;
    DWORD cbData;
    void* lpData;
};

/// A window of that class, or null. No window has a title, so `title` must be null to find one.
HWND FindWindowA(const char* className, const char* title);

/// Runs the window's handler on the calling thread. A window that has closed gives 0.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
