// Unicode's simple case mapping, whatever the host's locale.
#pragma once

#include "platform/win32/Types.h"

/// Each maps `length` units in place, NULs included, and returns that length. What is no character stays as it is, and
/// so does a character whose other case would take another number of units, which happens in UTF-8 only.
DWORD CharLowerBuffW(wchar_t* text, DWORD length);
DWORD CharUpperBuffW(wchar_t* text, DWORD length);
DWORD CharLowerBuffA(char* text, DWORD length);
DWORD CharUpperBuffA(char* text, DWORD length);
