#pragma once

#include <optional>
#include <span>

#include "platform/com/Bstr.h"

namespace DOM {

/// The bytes that a host gives to `parse`, on their way to the text that MSXML reads. The host keeps owning them.
class InputBuffer {
public:
    enum class Encoding { Utf8, Utf16, Ucs4 };

    /// Tells the encoding from the first bytes, skips a byte-order mark, and rewrites the rest as little-endian.
    explicit InputBuffer(std::span<unsigned char> bytes) noexcept;

    /// The text up to its first NUL. Throws SystemException::Win32 when that holds something that is no character.
    Bstr Decode() const;

    /// The part from the first "<?xm" on, if something stands before it and nothing has told the encoding.
    std::optional<InputBuffer> FromDeclaration() const noexcept;

private:
    std::span<unsigned char> m_bytes;
    Encoding m_encoding = Encoding::Utf8;
    bool m_isEncodingAssumed = true;
};

}  // namespace DOM
