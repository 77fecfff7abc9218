/*
 * Answers from one process-wide variable, which RunAsWindows9x switches while the Change it
 * returns holds the earlier value.
 */
#include "platform/win32/Version.h"

#include "platform/win32/Steering.h"

namespace {

constexpr DWORD WindowsNt = 0x00000106;
constexpr DWORD Windows9x = 0xC0000A04;

DWORD version = WindowsNt;

}  // namespace

DWORD GetVersion() {
    return version;
}

Steering::Change Steering::RunAsWindows9x() {
    return Change([before = std::exchange(version, Windows9x)] { version = before; });
}
