/*
 * Takes an XML declaration off the front of a text, checks it, and reads or removes its parts.
 * TakeDeclaration yields the data, and the other functions walk through that data with
 * TakePseudoAttribute, which cuts one name and its quoted value at a time off the front of a view.
 * The views cut out this way point into the caller's characters, so those must outlive them.
 */
#include "platform/xml/XmlDeclaration.h"

#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

constexpr std::string_view DeclarationOpening = "<?xml";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view EncodingCharacters = "0123456789._-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// An empty text is refused, so a caller may use front() once this has returned true.
bool ConsistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// "1." alone fails because ConsistsOf refuses the empty rest; "1.0" and "1.10" pass, "2.0" does
// not.
bool IsVersion(std::string_view value) {
    return value.starts_with("1.") && ConsistsOf(value.substr(2), Digits);
}

/// Takes the next pseudo-attribute if it has this name and is set off by white space.
std::optional<std::string_view> TakeOptional(std::string_view& data, std::string_view name) {
    // Works on a copy, so `data` stays where it was when the next pseudo-attribute has another
    // name, and the caller can try that name next.
    std::string_view rest = data;
    const auto attribute = TakePseudoAttribute(rest);
    // `whole` holds at least the equals sign and two quotes, so front() exists.
    if (!attribute || attribute->name != name || !IsBlank(attribute->whole.front())) {
        return std::nullopt;
    }
    data = rest;
    return attribute->value;
}

// `data` is a copy, so the caller's view does not move. The loop ends because each step cuts off
// at least three characters. The result still points into the caller's characters, which
// WithoutEncoding relies on.
std::optional<PseudoAttribute> FindEncoding(std::string_view data) {
    auto attribute = TakePseudoAttribute(data);
    while (attribute && attribute->name != "encoding") {
        attribute = TakePseudoAttribute(data);
    }
    return attribute;
}

}  // namespace

bool IsEncodingName(std::string_view value) {
    // In ASCII the digits, '.' and '-' sort below 'A', and '_' lies between 'Z' and 'a', so a
    // first character that passes is a letter: "ISO-8859-1" passes, "8859-1" does not.
    return ConsistsOf(value, EncodingCharacters) && value.front() >= 'A' && value.front() != '_';
}

std::optional<PseudoAttribute> TakePseudoAttribute(std::string_view& text) {
    const std::size_t equals = text.find('=');
    // Without an '=', equals + 1 wraps round to 0; the check below then refuses before `open` is
    // used as an index.
    const std::size_t open = text.find_first_not_of(Blanks, equals + 1);
    if (equals == std::string_view::npos || open == std::string_view::npos ||
        (text[open] != '"' && text[open] != '\'')) {
        return std::nullopt;
    }
    // The value runs to the next quote of the same kind, so it may contain the other kind.
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // Whatever precedes the '=' becomes the name, so stray characters there make the name match
    // nothing.
    const PseudoAttribute attribute{Trimmed(text.substr(0, equals)), text.substr(open + 1, close - open - 1),
                                    text.substr(0, close + 1)};
    text.remove_prefix(close + 1);
    return attribute;
}

bool BeginsWithDeclaration(std::string_view text) {
    // The size is checked before the index is used. "<?xml-stylesheet" fails on its '-'.
    return text.starts_with(DeclarationOpening) && text.size() > DeclarationOpening.size() &&
           IsBlank(text[DeclarationOpening.size()]);
}

std::optional<std::string_view> TakeDeclaration(std::string_view& text) {
    if (!BeginsWithDeclaration(text)) {
        return std::nullopt;
    }
    const std::size_t end = text.find("?>");
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // For `<?xml version="1.0"?>abc`, `end` is 19, the data becomes `version="1.0"` without its
    // leading blank, and "abc" is left in `text`.
    std::string_view data = text.substr(DeclarationOpening.size(), end - DeclarationOpening.size());
    TakeBlanks(data);
    text.remove_prefix(end + 2);
    return data;
}

bool IsWellFormedDeclaration(std::string_view data) {
    // These three calls fix the order of the parts: a standalone before the encoding leaves the
    // encoding in `data`, and the last check fails.
    const auto version = TakePseudoAttribute(data);
    const auto encoding = TakeOptional(data, "encoding");
    const auto standalone = TakeOptional(data, "standalone");
    return version && version->name == "version" && IsVersion(version->value) &&
           (!encoding || IsEncodingName(*encoding)) && (!standalone || standalone == "yes" || standalone == "no") &&
           IsBlank(data);
}

// "UTF 8" begins like a name and is reported as a string not closed; "8bit" fails at its first
// character and is an invalid name.
std::string_view TextDeclarationFault(std::string_view data) {
    std::string_view rest = data;
    const auto first = TakePseudoAttribute(rest);
    std::optional<std::string_view> encoding;
    if (first && first->name == "version") {
        if (!IsVersion(first->value)) {
            return "Malformed declaration expecting version";
        }
        encoding = TakeOptional(rest, "encoding");
    } else if (first && first->name == "encoding") {
        encoding = first->value;  // the blank before it is gone already
    }
    if (!encoding) {
        // An encoding that is present but follows a standalone, or has no blank before it, counts
        // as unexpected text and not as missing.
        return DeclaredEncoding(data).empty() ? "Missing encoding in text declaration"
                                              : "parsing XML declaration: '?>' expected";
    }
    // The name ends at the first character that no name may hold, where the parser wants the closing quote.
    return IsEncodingName(encoding->substr(0, 1)) && !IsEncodingName(*encoding) ? "String not closed expecting \" or '"
           : !IsEncodingName(*encoding)                                         ? "Invalid XML encoding name"
           : !IsBlank(rest) ? "parsing XML declaration: '?>' expected"
                            : "";
}

// Looks at the first pseudo-attribute alone and does not check its value, so version="2" gives
// "2".
std::string_view DeclaredVersion(std::string_view data) {
    const auto version = TakePseudoAttribute(data);
    return version && version->name == "version" ? version->value : "1.0";
}

std::string_view DeclaredEncoding(std::string_view data) {
    const auto encoding = FindEncoding(data);
    return encoding ? encoding->value : std::string_view();
}

std::string WithoutEncoding(std::string_view data) {
    std::string result(data);
    if (const auto encoding = FindEncoding(data)) {
        // `whole` includes the blank before the name, so `version="1.0" encoding="UTF-8"
        // standalone="yes"` loses 17 characters at offset 13 and keeps one blank between the
        // others.
        result.erase(encoding->whole.data() - data.data(), encoding->whole.size());
    }
    return result;
}

}  // namespace Platform::Xml
