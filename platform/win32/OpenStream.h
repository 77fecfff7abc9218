// Opening a C stream by a Win32 path.
#pragma once

#include <cstdio>

/// Null on failure. The caller closes the stream with fclose.
std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode);

namespace Platform {

/// The runtime's fopen, for a path in the ANSI code page. The C library's would not understand the path.
std::FILE* Fopen(const char* path, const char* mode);

}  // namespace Platform
