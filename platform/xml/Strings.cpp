/*
 * Cuts, compares and converts text between the wide strings of the interfaces and the UTF-8 of the
 * tree. The cutting functions work on a caller's view and shorten it from the front, so repeated
 * calls walk through a text without copying it. Conversions to the interfaces end in a newly
 * allocated BSTR.
 */
#include "platform/xml/Strings.h"

#include <algorithm>
#include <limits>

#include <libxml/chvalid.h>

#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"

namespace Platform::Xml {
namespace {

// A length of npos takes the whole rest, because substr clamps it. The prefix is therefore removed
// by the clamped size, since remove_prefix must not go past the end.
std::string_view Take(std::string_view& text, std::size_t length) {
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

BSTR AllocateBstr(const wchar_t* text, std::size_t length) {
    Require(length <= std::numeric_limits<UINT>::max(), "the text is too long for a BSTR");
    return Allocated(SysAllocStringLen(text, static_cast<UINT>(length)));
}

}  // namespace

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char character) { return IsBlank(character); });
}

std::string_view Trimmed(std::string_view text) {
    TakeBlanks(text);
    // In an empty view find_last_not_of gives npos, and adding 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Collapsed(std::string_view text) {
    std::string collapsed;
    // Testing for blank rather than empty stops trailing white space from adding a separator: "  a
    // \n b " becomes "a b".
    while (!IsBlank(text)) {
        collapsed.append(collapsed.empty() ? "" : " ").append(TakeWord(text));
    }
    return collapsed;
}

bool IsOneOfIgnoringCase(std::string_view text, std::initializer_list<const char*> choices) {
    // The comparison needs a terminator, which a view may lack.
    const std::string terminated(text);
    return std::any_of(choices.begin(), choices.end(), [&](const char* choice) {
        return xmlStrcasecmp(AsXml(terminated.c_str()), AsXml(choice)) == 0;
    });
}

std::string_view TakeBlanks(std::string_view& text) {
    return Take(text, text.find_first_not_of(Blanks));
}

std::string_view TakeWord(std::string_view& text) {
    TakeBlanks(text);
    return Take(text, text.find_first_of(Blanks));
}

std::string ToXmlText(std::wstring_view text) {
    // Printable ASCII is legal XML and the same in UTF-8, so it is copied unit by unit. Tabs and
    // line breaks take the longer way below.
    if (std::all_of(text.begin(), text.end(), [](wchar_t unit) { return unit >= L' ' && unit <= L'~'; })) {
        return {text.begin(), text.end()};
    }
    for (std::wstring_view rest = text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        Require(xmlIsCharQ(character), "the text holds a character that XML does not allow");
    }
    return ToUtf8(text);
}

std::wstring_view TextIn(const VARIANT& value) {
    Require(value.vt == VT_BSTR, "the value is not a text");
    return AsView(value.bstrVal);
}

int NumberIn(const VARIANT& value) {
    Variant number;
    Require(SUCCEEDED(VariantChangeType(&number, &value, 0, VT_INT)), "the value is not a number");
    return number.intVal;
}

void HandOut(std::string_view text, BSTR* result) {
    if (std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; })) {
        *result = AllocateBstr(nullptr, text.size());
        std::copy(text.begin(), text.end(), *result);
    } else {
        *result = AllocateBstr(nullptr, MeasureAsWide(text).length);
        // The first pass measured the wide length, so this one fills the BSTR in place.
        ConvertToWide(text, *result);
    }
}

void HandOut(std::wstring_view text, BSTR* result) {
    *result = AllocateBstr(text.data(), text.size());
}

}  // namespace Platform::Xml
