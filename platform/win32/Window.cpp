/*
 * Keeps the open windows in one map from handle to class name and handler. OpenWindow adds an
 * entry, FindWindowA finds its handle by class, and SendMessageW calls the handler directly;
 * nothing is queued or locked.
 */
#include "platform/win32/Window.h"

#include <map>

#include "platform/win32/Steering.h"

namespace {

struct Window {
    std::string className;
    Steering::WindowHandler handler;
};

// Handles are never used twice, so a stale one cannot reach a newer window.
std::uintptr_t lastHandle = 0;
std::map<HWND, Window> windows;

}  // namespace

HWND FindWindowA(const char* className, const char* title) {
    for (const auto& [handle, window] : windows) {
        if (window.className == className && title == nullptr) {
            return handle;
        }
    }
    return nullptr;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = windows.find(window);
    return found != windows.end() ? found->second.handler(message, wParam, lParam) : 0;
}

Steering::Change Steering::OpenWindow(std::string className, WindowHandler handler) {
    // Counting up before use makes the first handle 1, so that none equals the null that
    // FindWindowA returns for no match.
    const auto handle = reinterpret_cast<HWND>(++lastHandle);
    windows[handle] = {std::move(className), std::move(handler)};
    return Change([handle] { windows.erase(handle); });
}
