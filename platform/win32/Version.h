#pragma once

#include "platform/win32/Types.h"

/// The major version in the lowest byte and the minor in the next. The sign bit is set on Windows 9x.
DWORD GetVersion();
