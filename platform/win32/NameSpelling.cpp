/*
 * Turns the bytes of a native name into the wide characters that stand for it in a Win32 path, and
 * back again. SpellName escapes what Win32 cannot hold, byte by byte. AppendSpelledName undoes
 * escapes only if spelling the result again gives the same text, so two spellings never lead to
 * one name by way of escapes.
 */
#include "platform/win32/NameSpelling.h"

#include <algorithm>

#include "platform/win32/Unicode.h"

namespace Platform {
namespace {

constexpr char32_t FirstEscape = 0xF000;
constexpr char32_t LastEscape = 0xF0FF;

bool IsEscape(char32_t character) {
    return character >= FirstEscape && character <= LastEscape;
}

bool NeedsEscape(char32_t character, bool isLast) {
    switch (character) {
    case U'\\':
    case U':':
    case U'*':
    case U'?':
    case U'"':
    case U'<':
    case U'>':
    case U'|':
    case NotACharacter: return true;
    // Win32 strips a dot or a space only at the end of a name: "a.b" stays as it is, but "a." ends
    // in U+F02E.
    case U'.':
    case U' ': return isLast;
    // A character that is itself in the escape range is escaped too, or a name holding U+F03A
    // would read back as a colon. Its UTF-8 bytes EF 80 BA become U+F0EF, U+F080 and U+F0BA.
    default: return character < U' ' || IsEscape(character);
    }
}

std::string Unescaped(std::wstring_view spelling) {
    std::string name;
    while (!spelling.empty()) {
        const char32_t character = TakeCharacter(spelling);
        if (IsEscape(character)) {
            name += static_cast<char>(character - FirstEscape);
        } else {
            char bytes[MaxUtf8Length];
            name.append(bytes, PutCharacter(character, bytes));
        }
    }
    return name;
}

bool IsSpellingOf(std::wstring_view spelling, const std::string& name) {
    // An escape could otherwise smuggle in a separator: U+F02F unescapes to a slash.
    return name.find_first_of(std::string_view("/\0", 2)) == std::string::npos &&
           SpellName(name) == ToWide(ToUtf8(spelling));
}

}  // namespace

std::wstring SpellName(std::string_view name) {
    // These two would have their last dot escaped below and lose their meaning as folders.
    if (name == "." || name == "..") {
        return ToWide(name);
    }
    std::wstring spelling;
    spelling.reserve(name.size());
    while (!name.empty()) {
        const std::string_view before = name;
        const char32_t character = TakeCharacter(name);
        if (NeedsEscape(character, name.empty())) {
            for (const char byte : before.substr(0, before.size() - name.size())) {
                spelling += static_cast<wchar_t>(FirstEscape + static_cast<unsigned char>(byte));
            }
        } else if (character < 0x80) {
            spelling += static_cast<wchar_t>(character);
        } else {
            wchar_t units[2];
            spelling.append(units, PutCharacter(character, units));
        }
    }
    return spelling;
}

bool AppendSpelledName(std::wstring_view spelling, std::string& path) {
    const Measure measure = MeasureAsUtf8(spelling);
    if (!measure.isValid || spelling.find(L'\0') != std::wstring_view::npos) {
        return false;
    }
    if (std::any_of(spelling.begin(), spelling.end(), IsEscape)) {
        // A failed round trip falls through to the literal text. U+F041 unescapes to "A", which is
        // spelled "A", so the character is kept as its own UTF-8 bytes.
        if (const std::string name = Unescaped(spelling); IsSpellingOf(spelling, name)) {
            path += name;
            return true;
        }
    }
    path.resize(path.size() + measure.length);
    ConvertToUtf8(spelling, path.data() + path.size() - measure.length);
    return true;
}

}  // namespace Platform
