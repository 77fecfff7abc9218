// The system's case mapping, for each encoding.
#pragma once

#include <string>

#include "base/Encodings.h"

// On Windows NT these keep NULs and the text's length. On Windows 9x the text ends at its first NUL.
std::wstring Utf16ToLower(const std::wstring& text);
std::wstring Utf16ToUpper(const std::wstring& text);
Utf32String Utf32ToLower(const Utf32String& text);
Utf32String Utf32ToUpper(const Utf32String& text);

// In these the text always ends at its first NUL.
Utf8String Utf8ToLower(const Utf8String& text);
Utf8String Utf8ToUpper(const Utf8String& text);
std::string AnsiToLower(const std::string& text);
std::string AnsiToUpper(const std::string& text);
