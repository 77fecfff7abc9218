// Unicode's simple case mapping, whatever the host's locale.
#pragma once

#include <string_view>

#include "platform/win32/Types.h"

/// Each maps `length` units in place, NULs included, and returns that length. What is no character stays as it is, and
/// so does a character whose other case would take another number of units, which happens in UTF-8 only.
DWORD CharLowerBuffW(wchar_t* text, DWORD length);
DWORD CharUpperBuffW(wchar_t* text, DWORD length);
DWORD CharLowerBuffA(char* text, DWORD length);
DWORD CharUpperBuffA(char* text, DWORD length);

/// Orders two texts by their lower-case forms: below, at or above 0.
int _wcsicmp(const wchar_t* left, const wchar_t* right);

namespace Platform {

/// The same for texts that have no terminator.
int CompareIgnoringCase(std::wstring_view left, std::wstring_view right);

}  // namespace Platform
