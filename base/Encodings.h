// Conversions among UTF-8, UTF-16, UTF-32 and the ANSI code page. None of them fails on bad input.
#pragma once

#include <string>

#include "DrevanVelkor/Utf8String.h"

using Utf32String = std::u32string;

// These go through the system's converters: the text ends at its first NUL, and what is no character is replaced.
std::wstring Utf8ToUtf16(const Utf8String& text);
Utf8String Utf16ToUtf8(const std::wstring& text);
std::wstring AnsiToUtf16(const std::string& text);
std::string Utf16ToAnsi(const std::wstring& text);
Utf8String AnsiToUtf8(const std::string& text);
std::string Utf8ToAnsi(const Utf8String& text);
std::string Utf32ToAnsi(const Utf32String& text);
Utf32String AnsiToUtf32(const std::string& text);

// These keep NULs and check nothing: UTF-8 has up to six bytes and may be overlong, and any surrogate pairs with the
// unit after it. A value above 0x7FFFFFFF, a byte that cannot lead, and a sequence that is cut off are dropped.
std::wstring Utf32ToUtf16(const Utf32String& text);
Utf32String Utf16ToUtf32(const std::wstring& text);
Utf8String Utf32ToUtf8(const Utf32String& text);
Utf32String Utf8ToUtf32(const Utf8String& text);

std::wstring Utf16SwapBytes(const std::wstring& text);
Utf32String Utf32SwapBytes(const Utf32String& text);

// A wide string and the system's own text are both UTF-16, so these three only copy.
std::wstring WideToUtf16(const std::wstring& text);
std::wstring Utf16ToWide(const std::wstring& text);
std::wstring Utf16ToUtf16(const std::wstring& text);
