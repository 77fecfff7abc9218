/*
 * Compares, converts and splits narrow strings without shared state. Comparisons fold only ASCII
 * letters through Fold, while the copying functions map each byte through CaseFunctor and so
 * follow the C locale. GetDelimitedField walks the text with MeasureField, one field at a time.
 */
#include "base/NarrowStrings.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "base/Encodings.h"
#include "base/WideStrings.h"

namespace {

// Taking an unsigned char makes bytes from 0x80 up sort after ASCII. Since folding is to lower
// case, '_' (95) comes before 'A' (folded to 97).
int Fold(unsigned char character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

template <typename String>
String Mapped(String text, std::int32_t mode) {
    for (auto& character : text) {
        character = static_cast<typename String::value_type>(CaseFunctor{mode}(character));
    }
    return text;
}

/// The length of the first field.
std::size_t MeasureField(std::string_view text, char delimiter) {
    constexpr std::string_view Openers = "\"(<[{";
    constexpr std::string_view Closers = "\")>]}";
    // A stack of the closers still awaited, innermost last. In "a(b,c),d" the comma at 3 is passed
    // over because ')' is awaited, and the one at 6 ends the field. An opener that is never closed
    // makes the field run to the end.
    std::string expected;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Closers are tested before openers, because a quote is both: the second one must close,
        // not open another level.
        if (expected.ends_with(text[i])) {
            expected.pop_back();
        } else if (const std::size_t kind = Openers.find(text[i]); kind != std::string_view::npos) {
            expected += Closers[kind];
        }
        if (expected.empty() && text[i] == delimiter) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

int CompareCharNoCase(char left, char right) {
    return Fold(left) - Fold(right);
}

int CompareNoCase(NarrowText left, NarrowText right) {
    const auto [inLeft, inRight] = std::ranges::mismatch(left, right, {}, Fold, Fold);
    if (inLeft == left.end()) {
        return inRight == right.end() ? 0 : -1;
    }
    return inRight == right.end() ? 1 : CompareCharNoCase(*inLeft, *inRight);
}

bool EqualNoCase(NarrowText left, NarrowText right) {
    return CompareNoCase(left, right) == 0;
}

unsigned char CaseFunctor::operator()(unsigned char character) const {
    // The unsigned parameter keeps the argument in the range that these functions accept. A mode
    // other than Lower gives upper case.
    return static_cast<unsigned char>(mode == Lower ? std::tolower(character) : std::toupper(character));
}

std::string ToUpperCopy(const std::string& text) {
    return Mapped(text, CaseFunctor::Upper);
}

std::string ToLowerCopy(const std::string& text) {
    return Mapped(text, CaseFunctor::Lower);
}

Utf8String ToUpperCopy(const Utf8String& text) {
    return Mapped(text, CaseFunctor::Upper);
}

Utf8String ToLowerCopy(const Utf8String& text) {
    return Mapped(text, CaseFunctor::Lower);
}

int StringToInt(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    int value = 0;
    // Reading stops at the first character that does not fit, so "12px" gives 12. A number out of
    // range gives the nearest limit of int.
    stream >> value;
    return value;
}

std::string Int64ToString(std::int64_t value) {
    return std::to_string(value);
}

int HexToInt(const std::string& text) {
    constexpr char Prefix[] = "0X";
    const std::size_t start = ToUpperCopy(text).starts_with(Prefix) ? sizeof Prefix - 1 : 0;
    return static_cast<int>(ParseHex(AnsiToUtf16(text), start, ToTheEnd));
}

std::string GetDelimitedField(const std::string& text, unsigned number, char delimiter) {
    std::string_view rest = text;
    for (unsigned field = 1; field <= number && !rest.empty(); ++field) {
        const std::size_t length = MeasureField(rest, delimiter);
        if (field == number) {
            return std::string(rest.substr(0, length));
        }
        // Skips the delimiter too; the last field has none, hence the limit.
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return {};
}
