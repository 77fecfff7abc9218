/*
 * Changes the case of text by bringing it to UTF-16, mapping it there and converting it back. All
 * the functions end in MapCase, which picks the wide or the ANSI system call by Windows version.
 */
#include "base/LetterCase.h"

#include "base/SystemVersion.h"
#include "platform/win32/CaseMapping.h"

namespace {

// Works in place on its own copy. The calls take a length rather than a terminator, so NULs do not
// stop them.
template <typename String>
String Mapped(String text, DWORD (*map)(typename String::value_type*, DWORD)) {
    map(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring MapCase(const std::wstring& text, DWORD (*wide)(wchar_t*, DWORD), DWORD (*ansi)(char*, DWORD)) {
    // On Windows 9x the text makes a detour through the ANSI code page, and characters that the
    // page lacks are lost.
    return IsWindows9x() ? AnsiToUtf16(Mapped(Utf16ToAnsi(text), ansi)) : Mapped(text, wide);
}

}  // namespace

std::wstring Utf16ToLower(const std::wstring& text) {
    return MapCase(text, CharLowerBuffW, CharLowerBuffA);
}

std::wstring Utf16ToUpper(const std::wstring& text) {
    return MapCase(text, CharUpperBuffW, CharUpperBuffA);
}

Utf32String Utf32ToLower(const Utf32String& text) {
    return Utf16ToUtf32(Utf16ToLower(Utf32ToUtf16(text)));
}

Utf32String Utf32ToUpper(const Utf32String& text) {
    return Utf16ToUtf32(Utf16ToUpper(Utf32ToUtf16(text)));
}

Utf8String Utf8ToLower(const Utf8String& text) {
    return Utf16ToUtf8(Utf16ToLower(Utf8ToUtf16(text)));
}

Utf8String Utf8ToUpper(const Utf8String& text) {
    return Utf16ToUtf8(Utf16ToUpper(Utf8ToUtf16(text)));
}

std::string AnsiToLower(const std::string& text) {
    return Utf16ToAnsi(Utf16ToLower(AnsiToUtf16(text)));
}

std::string AnsiToUpper(const std::string& text) {
    return Utf16ToAnsi(Utf16ToUpper(AnsiToUtf16(text)));
}
