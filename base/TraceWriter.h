// The inside of the trace: what its entry points and its scope tracers share.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "base/CriticalSection.h"
#include "base/TlsData.h"

namespace UTrace {

inline constexpr std::size_t ComponentSize = 64;
inline constexpr std::size_t MessageSize = 1024;

/// What a viewer receives with WM_COPYDATA. It is sent up to and including the NUL of its text.
struct ViewerRecord {
    static constexpr std::uint32_t Magic = 0x55543130;

    std::uint32_t usedSize = 0;
    std::uint32_t magic = Magic;
    std::int32_t level = 0;
    char component[ComponentSize] = {};
    char text[MessageSize] = {};
};
static_assert(sizeof(ViewerRecord) == 1100);

/// Guards the output and the default component.
extern DrevanCriticalSection& traceLock;
extern char defaultComponent[ComponentSize];

extern tls_data<unsigned int>& nestingDepth;

/// Each writes a line whatever its level. The caller holds the lock.
[[gnu::format(printf, 3, 0)]] void WriteLine(const char* component, int level, const char* format,
                                             std::va_list arguments);
[[gnu::format(printf, 3, 4)]] void WriteUnfiltered(const char* component, int level, const char* format, ...);

/// An argument list that is ended on every way out of the function that started it.
struct VariableArguments {
    std::va_list list;

    ~VariableArguments() { va_end(list); }
};

}  // namespace UTrace
