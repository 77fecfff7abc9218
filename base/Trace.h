// Diagnostic lines, written to the debugger and sent to a trace viewer. All texts are in the ANSI code page, and any
// thread may write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>

class DrevanException;
class DrevanText;

namespace UTrace {

inline constexpr int ErrorLevel = 1;
inline constexpr int ScopeLevel = 4;

/// The bits of the flags word.
inline constexpr int WriteToDebugger = 1;
inline constexpr int PassEveryLevel = 2;
inline constexpr int PrefixWithTime = 4;

/// As a format, suppresses the line. It is known by its address: an equal text has no such effect.
inline constexpr char Silent[] = "silent";

/// Sees each message, without indentation or time, under the trace's lock. False keeps it from the viewer only.
using FilterCallback = bool (*)(int level, const char* component, const char* message);

/// Resets the settings and looks for a viewer; nothing is written before. False, with no change, the second time.
bool Initialize();

/// Drops the filter callback and ends all writing until the next Initialize.
void Shutdown();

void SetFlags(int flags);
int GetFlags();
void SetLevelThreshold(int threshold);
int GetLevelThreshold();
void SetFilterCallback(FilterCallback callback);
bool IsLevelEnabled(int level);

/// The component of the lines that name none. It keeps 63 characters, and null counts as empty.
void SetComponent(const char* name);
void GetComponent(char* buffer, std::size_t size);

/// Each writes one line of at most 1023 characters, if its level is enabled. A component may be null.
[[gnu::format(printf, 2, 3)]] void Print(int level, const char* format, ...);
[[gnu::format(printf, 3, 4)]] void PrintComponent(int level, const char* component, const char* format, ...);
[[gnu::format(printf, 1, 2)]] void Error(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void ErrorComponent(const char* component, const char* format, ...);
[[gnu::format(printf, 1, 2)]] void Level2(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void Level2Component(const char* component, const char* format, ...);
[[gnu::format(printf, 1, 2)]] void Level3(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void Level3Component(const char* component, const char* format, ...);

/// Each writes the code, message and note as an error, after the context if there is one.
void TraceException(const char* component, const DrevanException& exception, const char* context);
void TraceException(const DrevanException& exception, const char* context);
void TraceStdException(const std::exception* exception, const char* context) noexcept;

/// Traces the DrevanException for `text`, and throws it.
[[noreturn]] void TraceAndThrow(const DrevanText& text, const char* context);

/// The clock of the time prefix. Its start is arbitrary.
std::uint64_t GetMicroseconds();

}  // namespace UTrace
