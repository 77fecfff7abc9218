// From a file handle to a stream of the runtime library. Both calls report failure through errno.
#pragma once

#include <cstdint>
#include <cstdio>

/// The descriptor behind a handle, which still owns it; or -1.
int _open_osfhandle(std::intptr_t handle, int flags);

/// A stream over such a descriptor, or null. The stream takes the handle over, so its sharing mode holds until fclose.
std::FILE* _fdopen(int descriptor, const char* mode);
