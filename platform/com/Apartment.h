// Whether the calling thread has initialised COM.
#pragma once

#include "platform/win32/Errors.h"

/// S_OK the first time on a thread, S_FALSE after that. Each of them is undone by one CoUninitialize.
HRESULT CoInitialize(void* reserved);

/// Does nothing on a thread that has nothing to undo.
void CoUninitialize();

namespace Platform {

bool ThreadHasCom();

}  // namespace Platform
