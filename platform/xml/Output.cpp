/*
 * Collects output as UTF-8 and converts it to the target encoding only in Flush, one block at a
 * time. Whether a character can be encoded is therefore settled earlier, as it is added: it is
 * then copied, replaced by a reference, or refused.
 */
#include "platform/xml/Output.h"

#include <cstring>

#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"

namespace Platform::Xml {
namespace {

// Passes each character with the bytes it came from, which are what TakeCharacter took off the
// front of `text`.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        visit(character, before.substr(0, before.size() - text.size()));
    }
}

}  // namespace

Output::Output(Drain drain, std::string_view encodingName) : m_drain(std::move(drain)) {
    if (!IsUtf8(encodingName)) {
        m_encoder.emplace(encodingName);
    }
}

void Output::Escaped(const char* text, const char* special) {
    for (;; ++text) {
        // The run ends at a special character or at the closing NUL. With "<" as special, "a<b"
        // adds "a", "&lt;" and "b".
        const std::size_t plain = std::strcspn(text, special);
        AddOrRefer({text, plain});
        text += plain;
        if (*text == '\0') {
            return;
        }
        AddReference(*text);
    }
}

void Output::Flush() {
    if (m_encoder) {
        m_drain(m_encoder->Encode(m_text));
    } else {
        m_drain(m_text);
    }
    m_text.clear();
}

// Needs an encoder, so Literal calls it only when there is one.
void Output::RequireEncodable(std::string_view text) {
    ForEachCharacter(text, [this](char32_t, std::string_view bytes) {
        Require(m_encoder->CanEncode(bytes), "the declared encoding lacks a character where no reference may stand");
    });
}

void Output::AddOrRefer(std::string_view text) {
    if (!m_encoder) {
        m_text += text;
        return;
    }
    ForEachCharacter(text, [this](char32_t character, std::string_view bytes) {
        if (m_encoder->CanEncode(bytes)) {
            m_text += bytes;
        } else {
            AddReference(character);
        }
    });
}

void Output::AddReference(char32_t character) {
    switch (character) {
    case '&': m_text += "&amp;"; break;
    case '<': m_text += "&lt;"; break;
    case '>': m_text += "&gt;"; break;
    case '"': m_text += "&quot;"; break;
    // The number is decimal: U+00E9 becomes "&#233;", and a line feed listed as special "&#10;".
    default: m_text.append("&#").append(std::to_string(character)).append(";");
    }
}

}  // namespace Platform::Xml
