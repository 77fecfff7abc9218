// A clock that never runs backwards. Its frequency is in counts a second.
#pragma once

#include <cstdint>

#include "platform/win32/Types.h"

BOOL QueryPerformanceFrequency(std::int64_t* frequency);
BOOL QueryPerformanceCounter(std::int64_t* count);
