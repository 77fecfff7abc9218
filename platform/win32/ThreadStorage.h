// Thread-local storage: under each index, one pointer for every thread, null at first.
#pragma once

#include "platform/win32/Types.h"

inline constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;

DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
void* TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, void* value);
