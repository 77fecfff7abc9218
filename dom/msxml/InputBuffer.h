#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "DrevanVelkor/Utf8String.h"
#include "platform/com/Bstr.h"

namespace DOM {

/// UTF-8 text that has been checked: the host's own bytes, or a conversion of them.
class Utf8Text {
public:
    explicit Utf8Text(std::string_view bytes) noexcept : m_text(bytes) {}
    explicit Utf8Text(Utf8String converted) noexcept : m_text(std::move(converted)) {}

    std::string_view View() const noexcept;

    /// The text as MSXML's loadXML takes it.
    Bstr Widen() const;

private:
    std::variant<std::string_view, Utf8String> m_text;
};

/// The bytes that a host gives to `parse`, on their way to the text that MSXML reads. The host keeps owning them.
class InputBuffer {
public:
    enum class Encoding { Utf8, Utf16, Ucs4 };

    /// Tells the encoding from the first bytes, skips a byte-order mark, and rewrites the rest as little-endian.
    explicit InputBuffer(std::span<unsigned char> bytes) noexcept;

    /// The text up to its first NUL. Throws SystemException::Win32 when that holds something that is no character.
    Bstr Decode() const;

    /// The same as UTF-8, which for UTF-8 bytes takes no copy; nothing for UTF-16, which has no use for it.
    std::optional<Utf8Text> DecodeToUtf8() const;

    /// The bytes after the last whole unit of UTF-16 or UCS-4, as the host gave them, unless a NUL unit ends the text
    /// before them. They begin a character that never came.
    std::string_view CutShort() const noexcept;

    /// Whether the host wrote UTF-16 with the high byte first.
    bool WasBigEndian() const noexcept { return m_wasBigEndian; }

    /// The part from the XML declaration on, if junk stands before it and nothing has told the encoding. Markup in
    /// front is never junk, nor is "<?xm" that begins another processing instruction, nor a NUL.
    std::optional<InputBuffer> FromDeclaration() const noexcept;

private:
    std::size_t UnitSize() const noexcept;

    std::span<unsigned char> m_bytes;
    Encoding m_encoding = Encoding::Utf8;
    bool m_isEncodingAssumed = true;
    bool m_wasBigEndian = false;
    std::array<char, sizeof(char32_t) - 1> m_strayBytes{};  ///< taken before the rest was put in order
    std::size_t m_strayLength = 0;
};

}  // namespace DOM
