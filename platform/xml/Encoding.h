// Character encodings, through libxml2's converters: what the parser can read, the engine can write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <libxml/encoding.h>

#include "platform/xml/Isolation.h"

namespace Platform::Xml {

bool IsUtf8(std::string_view encodingName);

/// The form of UTF-16 or UTF-32 that a document begins in, or null. The bytes then settle the encoding: libxml2 would
/// switch to the declared name in mid-stream, and lose the byte order.
const char* DetectWideEncoding(std::string_view bytes);

/// One text on its way between UTF-8 and another encoding, in pieces.
class Converter {
public:
    /// Fails for an encoding that is not known.
    explicit Converter(const std::string& encodingName);

    /// Each returns as much as it could convert, and keeps the rest for the next call. A character that the encoding
    /// lacks is written as a character reference.
    std::string Decode(std::string_view bytes);
    std::string Encode(std::string_view utf8);

    bool HasLeftover() const;

private:
    template <typename Step>
    std::string Convert(std::string_view input, Step step);

    Owned<xmlCharEncodingHandler, xmlCharEncCloseFunc> m_handler;
    Owned<xmlBuffer, xmlBufferFree> m_input;
};

/// Writes a document in an encoding other than UTF-8.
class Encoder {
public:
    explicit Encoder(std::string_view encodingName);

    /// Whether the character, given in UTF-8, is read back as itself. Some converters write a look-alike.
    bool CanEncode(std::string_view character);

    /// The first call puts a byte-order mark in front, where the encoding needs one.
    std::string Encode(std::string_view utf8);

private:
    Encoder(const std::string& converterName, bool needsMark);

    Converter m_output;
    Converter m_trialOutput;
    Converter m_trialInput;
    std::unordered_map<std::string, bool> m_tried;
    bool m_needsMark;
};

/// A whole external entity or DTD as UTF-8, without its byte-order mark and its text declaration.
struct ExternalText {
    std::string text;
    std::optional<std::string> declaration;  ///< what stood between "<?xml" and "?>"
};

/// Nothing when the bytes are not text in the encoding that they claim.
std::optional<ExternalText> DecodeExternalText(std::string bytes);

void SkipByteOrderMark(std::string_view& utf8);

/// The reason for bytes that stand for no character, in the words that the engine uses for them in a file.
std::string ConversionFailure(std::string_view bytes);

}  // namespace Platform::Xml
