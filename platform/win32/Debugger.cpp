#include "platform/win32/Debugger.h"

#include <cstdio>
#include <memory>

#include "platform/win32/Steering.h"
#include "platform/win32/Unicode.h"

namespace {

constinit const Steering::DebuggerSink* installedSink = nullptr;

// Asked anew each time, because a debugger may attach to a running process.
bool DebuggerIsAttached() {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> status(std::fopen("/proc/self/status", "re"), std::fclose);
    char line[256];
    int tracer = 0;
    while (status && std::fgets(line, sizeof line, status.get()) != nullptr) {
        if (std::sscanf(line, "TracerPid: %d", &tracer) == 1) {
            break;
        }
    }
    return tracer != 0;
}

}  // namespace

void OutputDebugStringA(const char* text) {
    if (installedSink != nullptr) {
        (*installedSink)(text);
    } else if (DebuggerIsAttached()) {
        std::fputs(text, stderr);
    }
}

void OutputDebugStringW(const wchar_t* text) {
    OutputDebugStringA(Platform::ToUtf8(text).c_str());
}

Steering::Change Steering::AttachDebugger(DebuggerSink sink) {
    const auto owned = std::make_shared<DebuggerSink>(std::move(sink));
    return Change([owned, before = std::exchange(installedSink, owned.get())] { installedSink = before; });
}
