/*
 * Finds out the encoding of a host's bytes from how they begin, and decodes them. The constructor
 * does the detection and brings the units into little-endian order within the host's own buffer,
 * and the decoding methods rely on both. UTF-16 is copied straight into a Bstr, UCS-4 is first
 * turned into UTF-8, and all else is checked as UTF-8. CutShort tells of an incomplete last unit,
 * and FromDeclaration offers a second attempt for a text with something in front of its XML
 * declaration.
 */
#include "dom/msxml/InputBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "DrevanVelkor/ComError.h"
#include "DrevanVelkor/SystemException.h"
#include "base/Encodings.h"
#include "platform/win32/CodePages.h"

namespace DOM {

namespace {

using namespace std::string_view_literals;
using Bytes = std::span<unsigned char>;
using enum InputBuffer::Encoding;

/// What must be done to the bytes to make them little-endian.
enum Reordering { AsTheyAre = 0, SwapPairs = 1, ReverseQuads = 2, SwapThenReverse = SwapPairs | ReverseQuads };

struct Signature {
    // A view and not a C string, because a signature may contain NULs that count towards its
    // length.
    std::string_view bytes;
    // A mark is cut off before decoding. Any other signature is the beginning of the text itself,
    // and stays.
    bool isMark;
    InputBuffer::Encoding encoding;
    Reordering reordering;
};

/// The first that matches decides.
constexpr Signature Signatures[] = {
    {"\xEF\xBB\xBF"sv, true, Utf8, AsTheyAre},       {"\xFF\xFE\0\0"sv, true, Ucs4, AsTheyAre},
    {"\xFF\xFE"sv, true, Utf16, AsTheyAre},          {"\xFE\xFF\0\0"sv, true, Ucs4, SwapPairs},
    {"\xFE\xFF"sv, true, Utf16, SwapPairs},          {"\0\0\xFE\xFF"sv, true, Ucs4, ReverseQuads},
    {"\0\0\xFF\xFE"sv, true, Ucs4, SwapThenReverse}, {"\0\0\0<"sv, false, Ucs4, ReverseQuads},
    {"<\0\0\0"sv, false, Ucs4, AsTheyAre},           {"\0\0<\0"sv, false, Ucs4, SwapThenReverse},
    {"\0<\0\0"sv, false, Ucs4, SwapPairs},           {"\0<\0?"sv, false, Utf16, SwapPairs},
    {"<\0?\0"sv, false, Utf16, AsTheyAre},
};

template <typename Range>
std::string_view AsText(const Range& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ReverseEachGroup(Bytes bytes, std::size_t width) {
    // An incomplete group at the end is left alone: with a width of 2, the bytes 1 2 3 4 5 become
    // 2 1 4 3 5.
    for (; bytes.size() >= width; bytes = bytes.subspan(width)) {
        std::ranges::reverse(bytes.first(width));
    }
}

/// The host's buffer need not be aligned.
template <typename Unit>
Unit UnitAt(Bytes bytes, std::size_t index) {
    Unit unit;
    std::memcpy(&unit, bytes.data() + index * sizeof unit, sizeof unit);
    return unit;
}

bool IsContinuation(char byte) {
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char ContinuationBits = 0x80;
    return (static_cast<unsigned char>(byte) & ContinuationMask) == ContinuationBits;
}

bool IsCharacter(char32_t value) {
    // The gap from 0xD800 to 0xDFFF holds the surrogates, which are no characters by themselves.
    return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

std::string_view UpToNul(std::string_view text) {
    // Without a NUL, find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

[[noreturn]] void ThrowLastError() {
    throw SystemException::Win32(GetLastError());
}

/// Throws unless the text is UTF-8 throughout. Measuring is the check, and it takes an int, so a long text goes in
/// pieces that end where a character begins.
void CheckUtf8(std::string_view text) {
    constexpr std::size_t PieceLength = std::size_t{1} << 30;
    constexpr std::size_t LongestCharacter = 4;
    while (!text.empty()) {
        std::size_t length = std::min(text.size(), PieceLength);
        // Steps back at most three bytes. If a four-byte character starts two bytes before the
        // limit, the limit falls on its third byte, and two steps bring the end to its first. A
        // longer run of continuation bytes is not UTF-8, and is left for the conversion to refuse.
        // The last piece ends with the text and is not moved.
        for (std::size_t back = 1; back < LongestCharacter && length < text.size() && IsContinuation(text[length]);
             ++back) {
            --length;
        }
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(length), nullptr, 0) ==
            0) {
            ThrowLastError();
        }
        text.remove_prefix(length);
    }
}

/// Half a surrogate pair is left for MSXML to refuse.
Bstr DecodeUtf16(Bytes bytes) {
    // An odd byte at the end is left out: 5 bytes make 2 units.
    const auto length = static_cast<UINT>(bytes.size() / sizeof(char16_t));
    Bstr decoded;
    if ((*decoded.Receive() = SysAllocStringLen(nullptr, length)) == nullptr) {
        throw _com_error(E_OUTOFMEMORY);
    }
    // Copies a NUL like any other unit, whereas UTF-8 and UCS-4 texts end at their first one.
    for (UINT i = 0; i < length; ++i) {
        decoded.Get()[i] = UnitAt<char16_t>(bytes, i);
    }
    return decoded;
}

Utf8String Ucs4ToUtf8(Bytes bytes) {
    Utf32String text;
    const std::size_t length = bytes.size() / sizeof(char32_t);
    text.reserve(length);
    for (std::size_t i = 0; i < length && UnitAt<char32_t>(bytes, i) != U'\0'; ++i) {
        text += UnitAt<char32_t>(bytes, i);
    }
    // Checked after the cut at the NUL, so what lies behind the end of the text cannot make it
    // fail.
    if (!std::ranges::all_of(text, IsCharacter)) {
        throw SystemException::Win32(ERROR_NO_UNICODE_TRANSLATION);
    }
    return Utf32ToUtf8(text);
}

constexpr std::string_view DeclarationStart = "<?xm";
constexpr std::string_view WhiteSpace = " \t\r\n";

/// Whether the text begins with a processing instruction whose target is "xml", and more than that.
bool IsDeclarationAt(std::string_view text) {
    constexpr std::string_view Target = "<?xml";
    // Accepts "<?xml version" and "<?xml?>", but neither "<?xml-stylesheet", whose target merely
    // begins alike, nor a bare "<?xml" at the end of the text.
    return text.starts_with(Target) && text.size() > Target.size() &&
           (WhiteSpace.find(text[Target.size()]) != std::string_view::npos || text[Target.size()] == '?');
}

bool IsMarkup(std::string_view text) {
    const std::size_t start = text.find_first_not_of(WhiteSpace);
    return start != std::string_view::npos && text[start] == '<';
}

}  // namespace

std::string_view Utf8Text::View() const noexcept {
    return std::visit([](const auto& text) { return AsText(text); }, m_text);
}

Bstr Utf8Text::Widen() const {
    const std::string_view text = UpToNul(View());
    // The API takes the length as an int, so this must come before the cast below.
    if (text.size() > std::numeric_limits<int>::max()) {
        throw SystemException::Win32(ERROR_NOT_ENOUGH_MEMORY);
    }
    // Called twice: without a target it measures, and then it fills a string of just that length.
    // An empty text skips the API, which treats a length of 0 as an error, and gives an empty
    // string.
    const auto convert = [&](wchar_t* target, int capacity) {
        const auto size = static_cast<int>(text.size());
        const int length =
            size == 0 ? 0 : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, target, capacity);
        if (length == 0 && size != 0) {
            ThrowLastError();
        }
        return length;
    };
    const int length = convert(nullptr, 0);
    Bstr decoded;
    if ((*decoded.Receive() = SysAllocStringLen(nullptr, length)) == nullptr) {
        ThrowLastError();
    }
    convert(decoded.Get(), length);
    return decoded;
}

InputBuffer::InputBuffer(Bytes bytes) noexcept : m_bytes(bytes) {
    const Signature* const signature = std::ranges::find_if(
        Signatures, [&](const Signature& known) { return AsText(bytes).starts_with(known.bytes); });
    // A text without a known signature keeps its bytes untouched and the members as they were
    // initialised.
    if (signature == std::end(Signatures)) {
        return;
    }
    m_bytes = bytes.subspan(signature->isMark ? signature->bytes.size() : 0);
    m_encoding = signature->encoding;
    m_isEncodingAssumed = false;
    // UnitSize reads m_encoding, so that is set first. The stray bytes are saved before any
    // swapping: of 11 bytes of UCS-4, the last 3 are stray, and swapping pairs would turn the
    // first two of them around.
    m_strayLength = m_bytes.size() % UnitSize();
    std::ranges::copy(m_bytes.last(m_strayLength), m_strayBytes.begin());
    m_wasBigEndian = m_encoding == Utf16 && signature->reordering == SwapPairs;
    // With both flags the order of the two steps does not matter: 3 4 1 2 becomes 4 3 2 1 by
    // pairs, and then 1 2 3 4 by fours.
    if ((signature->reordering & SwapPairs) != 0) {
        ReverseEachGroup(m_bytes, sizeof(char16_t));
    }
    if ((signature->reordering & ReverseQuads) != 0) {
        ReverseEachGroup(m_bytes, sizeof(char32_t));
    }
}

Bstr InputBuffer::Decode() const {
    // DecodeToUtf8 is empty for UTF-16 alone, which is handled first, so the dereference has a
    // value.
    return m_encoding == Utf16 ? DecodeUtf16(m_bytes) : DecodeToUtf8()->Widen();
}

std::optional<Utf8Text> InputBuffer::DecodeToUtf8() const {
    switch (m_encoding) {
    case Utf16: return std::nullopt;
    case Ucs4: return Utf8Text(Ucs4ToUtf8(m_bytes));
    default: {
        const std::string_view text = UpToNul(AsText(m_bytes));
        CheckUtf8(text);
        return Utf8Text(text);
    }
    }
}

// Most texts end in a whole unit, and are not searched for a NUL.
std::string_view InputBuffer::CutShort() const noexcept {
    if (m_strayLength == 0) {
        return {};
    }
    const std::size_t unitSize = UnitSize();
    // Goes by whole units, as two zero bytes that belong to neighbouring units are no NUL. In
    // UTF-16, 41 00 42 00 43 gives the stray 43, while 41 00 00 00 43 gives nothing, because the
    // text ended before it.
    for (std::size_t start = 0; start + unitSize <= m_bytes.size(); start += unitSize) {
        if (std::ranges::all_of(m_bytes.subspan(start, unitSize), [](unsigned char byte) { return byte == 0; })) {
            return {};
        }
    }
    return {m_strayBytes.data(), m_strayLength};
}

std::size_t InputBuffer::UnitSize() const noexcept {
    return m_encoding == Utf16 ? sizeof(char16_t) : m_encoding == Ucs4 ? sizeof(char32_t) : 1;
}

std::optional<InputBuffer> InputBuffer::FromDeclaration() const noexcept {
    const std::string_view text = UpToNul(AsText(m_bytes));
    const std::size_t start = m_isEncodingAssumed ? text.find(DeclarationStart) : 0;
    // The test for npos must come before substr, which would throw. Only the first match is
    // considered. "abc<?xml version" goes on from offset 3, but "<a/><?xml version" is refused,
    // since markup in front means that the document has already begun.
    if (start == 0 || start == std::string_view::npos || !IsDeclarationAt(text.substr(start)) ||
        IsMarkup(text.substr(0, start))) {
        return std::nullopt;
    }
    // The new buffer covers the same host memory, and detects the encoding afresh from the
    // declaration on.
    return InputBuffer(m_bytes.subspan(start));
}

}  // namespace DOM
