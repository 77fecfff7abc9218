#pragma once

#include "platform/win32/Version.h"

/// Asks the system anew at each use.
inline bool IsWindows9x() {
    return static_cast<LONG>(GetVersion()) < 0;
}
