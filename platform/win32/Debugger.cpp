#include "platform/win32/Debugger.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include "platform/win32/Descriptor.h"
#include "platform/win32/Steering.h"
#include "platform/win32/Unicode.h"

namespace {

constinit const Steering::DebuggerSink* installedSink = nullptr;

constexpr char TracerField[] = "\nTracerPid:";

/// The start of the process's status, where the tracer's field comes early, in a buffer of the caller's.
std::string_view ReadStatus(std::span<char> buffer) {
    const Platform::Descriptor status(open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    std::size_t length = 0;
    ssize_t count = 1;
    while (status && count > 0 && length < buffer.size()) {
        count = Platform::ReadSome(status.Get(), buffer.data() + length, buffer.size() - length);
        length += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return {buffer.data(), length};
}

// Asked anew each time, because a debugger may attach to a running process. A host's thread may write while the
// process exits and the C library tears its streams down, so this uses none. Without /proc there is no debugger.
bool DebuggerIsAttached() {
    std::array<char, 4096> buffer;
    const std::string_view status = ReadStatus(buffer);
    const std::size_t field = status.find(TracerField);
    if (field == std::string_view::npos) {
        return false;
    }
    const std::size_t number = status.find_first_not_of(" \t", field + sizeof TracerField - 1);
    return number != std::string_view::npos && status[number] != '0' && status[number] != '\n';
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
