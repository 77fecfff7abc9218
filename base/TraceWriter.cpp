// The trace's settings, and the way of one line to the debugger and the viewer.
#include "base/TraceWriter.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <string>

#include "base/BoundedText.h"
#include "base/Trace.h"
#include "platform/win32/Debugger.h"
#include "platform/win32/PerformanceCounter.h"
#include "platform/win32/ProcessExit.h"
#include "platform/win32/Window.h"

namespace UTrace {

namespace {

// A host's thread may trace while the process exits.
Platform::KeptThroughExit<DrevanCriticalSection> keptLock;
Platform::KeptThroughExit<tls_data<unsigned int>> keptDepth(1, 0);

}  // namespace

DrevanCriticalSection& traceLock = keptLock.Get();
char defaultComponent[ComponentSize];
tls_data<unsigned int>& nestingDepth = keptDepth.Get();

namespace {

constexpr char ViewerClass[] = "Drevanworks::Trace::1.0";
constexpr int DefaultFlags = WriteToDebugger | PassEveryLevel;
constexpr std::size_t IndentWidth = 2;
constexpr std::uint64_t MicrosecondsPerSecond = 1'000'000;

constinit std::atomic<bool> isInitialized = false;
constinit std::atomic<int> levelThreshold = 0;
constinit std::atomic<int> flagsWord = DefaultFlags;
constinit std::atomic<FilterCallback> filterCallback = nullptr;
constinit std::atomic<HWND> viewerWindow = nullptr;

// Dividing first keeps a fast counter from overflowing after some hours.
std::uint64_t ToMicroseconds(std::uint64_t count, std::uint64_t frequency) {
    return count / frequency * MicrosecondsPerSecond + count % frequency * MicrosecondsPerSecond / frequency;
}

std::string TimePrefix() {
    const std::uint64_t now = GetMicroseconds();
    const std::uint64_t seconds = now / MicrosecondsPerSecond;
    char prefix[32];
    BoundedSnprintf(prefix, sizeof prefix, "%u:%u:%u.%03u : ", static_cast<unsigned>(seconds / 3600),
                    static_cast<unsigned>(seconds % 3600 / 60), static_cast<unsigned>(seconds % 60),
                    static_cast<unsigned>(now % MicrosecondsPerSecond / 1000));
    return prefix;
}

void SendToDebugger(const char* component, const std::string& line) {
    OutputDebugStringA(component != nullptr ? (std::string(component) + ": ").c_str() : "");
    OutputDebugStringA(line.c_str());
    OutputDebugStringA("\r\n");
}

void SendToViewer(HWND window, const char* component, int level, const std::string& line) {
    ViewerRecord record;
    record.level = level;
    BoundedCopy(record.component, component != nullptr ? component : "", ComponentSize);
    BoundedCopy(record.text, line.c_str(), MessageSize);
    record.usedSize = static_cast<std::uint32_t>(offsetof(ViewerRecord, text) + std::strlen(record.text) + 1);
    COPYDATASTRUCT data{ViewerRecord::Magic, record.usedSize, &record};
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

}  // namespace

bool Initialize() {
    if (isInitialized) {
        return false;
    }
    SetLevelThreshold(0);
    SetFlags(DefaultFlags);
    SetComponent(nullptr);
    SetFilterCallback(nullptr);
    nestingDepth = 0;
    viewerWindow = FindWindowA(ViewerClass, nullptr);
    isInitialized = true;
    return true;
}

void Shutdown() {
    SetFilterCallback(nullptr);
    isInitialized = false;
}

void SetFlags(int flags) {
    flagsWord = flags;
}

int GetFlags() {
    return flagsWord;
}

void SetLevelThreshold(int threshold) {
    levelThreshold = threshold;
}

int GetLevelThreshold() {
    return levelThreshold;
}

void SetFilterCallback(FilterCallback callback) {
    filterCallback = callback;
}

bool IsLevelEnabled(int level) {
    return level <= levelThreshold || (flagsWord & PassEveryLevel) != 0;
}

void SetComponent(const char* name) {
    char padded[ComponentSize] = {};
    const DrevanAutoCriticalSection lock(&traceLock);
    BoundedCopy(padded, name != nullptr ? name : "", ComponentSize);
    std::ranges::copy(padded, defaultComponent);
}

void GetComponent(char* buffer, std::size_t size) {
    const DrevanAutoCriticalSection lock(&traceLock);
    if (buffer != nullptr) {
        BoundedCopy(buffer, defaultComponent, size);
    }
}

std::uint64_t GetMicroseconds() {
    std::int64_t frequency = 0;
    std::int64_t count = 0;
    return QueryPerformanceFrequency(&frequency) && QueryPerformanceCounter(&count)
               ? ToMicroseconds(count, frequency)
               : ToMicroseconds(std::clock(), CLOCKS_PER_SEC);
}

void WriteLine(const char* component, int level, const char* format, std::va_list arguments) {
    if (!isInitialized || format == Silent) {
        return;
    }
    char message[MessageSize];
    BoundedVsnprintf(message, sizeof message, format, arguments);
    std::string line = (flagsWord & PrefixWithTime) != 0 ? TimePrefix() : std::string();
    line.append(IndentWidth * nestingDepth, ' ').append(message);
    if ((flagsWord & WriteToDebugger) != 0) {
        SendToDebugger(component, line);
    }
    const FilterCallback filter = filterCallback;
    if ((filter == nullptr || filter(level, component, message)) && viewerWindow != nullptr) {
        SendToViewer(viewerWindow, component, level, line);
    }
}

void WriteUnfiltered(const char* component, int level, const char* format, ...) {
    VariableArguments arguments;
    va_start(arguments.list, format);
    WriteLine(component, level, format, arguments.list);
}

}  // namespace UTrace
