#pragma once

#include "platform/win32/Errors.h"

inline constexpr DWORD COPY_FILE_FAIL_IF_EXISTS = 0x1;

inline constexpr DWORD CALLBACK_CHUNK_FINISHED = 0;
inline constexpr DWORD CALLBACK_STREAM_SWITCH = 1;

inline constexpr DWORD PROGRESS_CONTINUE = 0;
inline constexpr DWORD PROGRESS_CANCEL = 1;

/// A file here has one stream, number 1, and the routine is given no handles.
using LPPROGRESS_ROUTINE = DWORD (*)(std::int64_t totalSize, std::int64_t totalCopied, std::int64_t streamSize,
                                     std::int64_t streamCopied, DWORD streamNumber, DWORD reason, HANDLE source,
                                     HANDLE destination, void* context);

/// Copies a regular file with its permissions, attributes and times, or a symbolic link as a link. It never replaces an
/// existing name, whatever the flags, and leaves no partial file behind. Only the routine can cancel it.
BOOL CopyFileExW(const wchar_t* existingPath, const wchar_t* newPath, LPPROGRESS_ROUTINE routine, void* context,
                 BOOL* cancel, DWORD flags);
