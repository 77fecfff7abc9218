// Conversion between UTF-16 and the two code pages, both of which are UTF-8 here.
#pragma once

#include "platform/win32/Types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 8;

/// Each returns the number of units written, or needed when `capacity` is 0, or 0 with the last error set. A `length`
/// of -1 takes the source up to and including its NUL. What is no character becomes U+FFFD, or with
/// MB_ERR_INVALID_CHARS fails with ERROR_NO_UNICODE_TRANSLATION.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int length, wchar_t* target, int capacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* source, int length, char* target, int capacity,
                        const char* defaultCharacter, BOOL* usedDefault);
