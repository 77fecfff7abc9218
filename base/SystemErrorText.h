// The system's own words for its error codes, without a line break at the end.
#pragma once

#include <string>

#include "platform/win32/Types.h"

/// "n/a" when the system has no text for the number.
std::wstring GetWin32ErrorText(DWORD error);

/// Asks the message modules of the result's facility, then the system, and last settles for a general description.
std::wstring GetHresultText(HRESULT result);
