#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/xml/Encoding.h"

namespace Platform::Xml {

/// The characters of XML output: collected as UTF-8, escaped as their place requires, and passed on in blocks.
class Output {
public:
    using Drain = std::function<void(std::string_view)>;

    /// Collects everything, for Take.
    Output() = default;

    /// Passes everything to `drain` in the named encoding; Flush passes the last of it.
    Output(Drain drain, std::string_view encodingName);

    /// Text in a place that allows no character reference. Fails when the encoding lacks one of its characters.
    void Literal(std::string_view text) {
        if (m_encoder) {
            RequireEncodable(text);
        }
        m_text += text;
    }

    void Literal(char character) { m_text += character; }

    /// Text in which each of `special`, and whatever the encoding lacks, becomes a reference.
    void Escaped(const char* text, const char* special);

    void FlushIfFull() {
        if (m_drain && m_text.size() >= BlockLength) {
            Flush();
        }
    }

    void Flush();
    std::string Take() { return std::move(m_text); }

private:
    static constexpr std::size_t BlockLength = std::size_t{64} << 10;

    void RequireEncodable(std::string_view text);
    void AddOrRefer(std::string_view text);
    void AddReference(char32_t character);

    std::string m_text;
    Drain m_drain;
    std::optional<Encoder> m_encoder;
};

}  // namespace Platform::Xml
