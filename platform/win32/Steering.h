// The one interface through which tests steer the platform layer. The shared library does not export it, and nothing
// above platform/ includes it. Steer while no other thread is inside the layer.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/win32/Drive.h"
#include "platform/win32/Types.h"

namespace Steering {

/// Every change to the layer lasts until the Change that stands for it is destroyed.
class [[nodiscard]] Change {
public:
    explicit Change(std::function<void()> undo) : m_undo(std::move(undo)) {}
    Change(Change&& other) noexcept : m_undo(std::exchange(other.m_undo, nullptr)) {}
    Change& operator=(Change&&) = delete;

    ~Change() {
        if (m_undo) {
            m_undo();
        }
    }

private:
    std::function<void()> m_undo;
};

/// Makes the `nth` call (from 1) of the function or interface method named `call` fail with `error`, a Win32 error
/// number or an HRESULT as that call reports them. An empty name counts every call that can fail.
Change FailCall(std::string call, unsigned nth, DWORD error);

/// Whether the call chosen by the latest FailCall has been reached.
bool CallHasFailed();

/// Makes GetVersion report Windows 9x instead of NT.
Change RunAsWindows9x();

/// Holds the performance counter at the given time.
Change StopPerformanceCounter(std::chrono::nanoseconds time);

/// Receives each text that is written to the debugger, in UTF-8, on the thread that wrote it.
using DebuggerSink = std::function<void(const std::string& text)>;
Change AttachDebugger(DebuggerSink sink);

/// Opens a window of the given class, whose handler receives each message with its two parameters.
using WindowHandler = std::function<std::intptr_t(UINT message, std::uintptr_t wParam, std::intptr_t lParam)>;
Change OpenWindow(std::string className, WindowHandler handler);

/// Gives a key under HKEY_CLASSES_ROOT a default value of exactly these units, so a terminator has to be among them.
/// Without a value the key is removed.
Change SetRegistryKey(std::wstring key, std::optional<std::u16string> value);

/// Hides a COM class, given by its ProgID, as if it were not registered.
Change UnregisterClass(const std::wstring& progId);

/// Lets the XML engine read nothing but the files directly in `folder`, which is absolute and free of links.
Change ConfineXmlReading(std::string folder);

/// Mounts a folder as "X:" or "\\server\share". It hides an earlier drive of that name, as a change of medium does.
Change MountDrive(std::wstring name, Platform::Drive drive);

/// False from the dismounting of a drive until its next use.
bool DriveIsMounted(const std::wstring& name);

}  // namespace Steering
