// Text on its way between the interfaces (UTF-16, in BSTRs) and the tree (UTF-8, in libxml2's character type).
#pragma once

#include <string>
#include <string_view>

#include <libxml/xmlstring.h>

#include "platform/com/Variant.h"

namespace Platform::Xml {

/// What XML counts as white space.
inline constexpr std::string_view Blanks = " \t\r\n";

inline const char* AsChars(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

inline std::string_view AsView(const xmlChar* text) {
    return AsChars(text);
}

inline std::wstring_view AsView(BSTR text) {
    return text != nullptr ? text : std::wstring_view();
}

inline const xmlChar* AsXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

inline bool IsBlank(char character) {
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

bool IsBlank(std::string_view text);
std::string_view Trimmed(std::string_view text);

/// Trimmed, with each run of white space inside made one blank: how a URI in a schema is read.
std::string Collapsed(std::string_view text);

/// Ignores the case of ASCII letters only.
bool IsOneOfIgnoringCase(std::string_view text, std::initializer_list<const char*> choices);

/// Each removes what it returns from the front of `text`. A word is what stands between white space.
std::string_view TakeBlanks(std::string_view& text);
std::string_view TakeWord(std::string_view& text);

/// The text as UTF-8. Fails when it holds something that XML cannot carry.
std::string ToXmlText(std::wstring_view text);

/// What a VARIANT holds. Each fails on a type that cannot hold it.
std::wstring_view TextIn(const VARIANT& value);
int NumberIn(const VARIANT& value);

void HandOut(std::string_view text, BSTR* result);
void HandOut(std::wstring_view text, BSTR* result);

inline VARIANT_BOOL AsFlag(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace Platform::Xml
