/*
 * Finds out which encoding bytes are in, and converts between it and UTF-8. The first bytes are
 * asked before the declaration, and an empty name stands for UTF-8. A Converter keeps unconverted
 * input between calls, so one object serves one stream in one direction. Encoder therefore has
 * separate converters for its output and for its trials, and DecodeExternalText uses a fresh one
 * for each text.
 */
#include "platform/xml/Encoding.h"

#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// 65,536 bytes, so a piece's length fits the int that xmlBufferAdd takes, however long the text
// is.
constexpr std::size_t PieceLength = std::size_t{64} << 10;

bool IsUtf16(std::string_view name) {
    return IsOneOfIgnoringCase(name, {"UTF-16", "UTF16", "UCS-2", "ISO-10646-UCS-2", "Unicode"});
}

/// A name that leaves the byte order open gets the form that the parser recognises.
std::string WithByteOrder(std::string_view name) {
    // "utf-16" becomes "UTF-16LE", while a name that already states its order, such as "UTF-16BE",
    // passes unchanged.
    return IsUtf16(name)                                                       ? "UTF-16LE"
           : IsOneOfIgnoringCase(name, {"UTF-32", "UCS-4", "ISO-10646-UCS-4"}) ? "UTF-32BE"
                                                                               : std::string(name);
}

/// A declared name that is none is read as UTF-8, so that the declaration is judged as it was written: a converter may
/// take the name all the same, and drop the bytes that made it none.
std::string EncodingOf(std::string_view bytes) {
    // This must come first: in a wide encoding the declaration's characters are spread over two or
    // four bytes, and cannot be read as plain bytes.
    if (const char* const wide = DetectWideEncoding(bytes)) {
        return wide;
    }
    const std::string_view declared = DeclaredEncoding(TakeDeclaration(bytes).value_or(""));
    return std::string(IsEncodingName(declared) ? declared : std::string_view());
}

}  // namespace

bool IsUtf8(std::string_view encodingName) {
    return encodingName.empty() || IsOneOfIgnoringCase(encodingName, {"UTF-8", "UTF8"});
}

// The first match wins, so the order of the table matters: FF FE 00 00 also begins with the
// UTF-16LE mark, and is tried before it. The bytes FF FE 3C 00 fail the first four entries and
// match the fifth, "UTF-16LE". The literals need their sv suffix, or they would end at their first
// zero byte.
const char* DetectWideEncoding(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-16 must begin with its mark or its declaration: bytes that begin otherwise are UTF-8, as for the parser.
    constexpr std::pair<std::string_view, const char*> Beginnings[] = {
        {"\xFF\xFE\0\0"sv, "UTF-32LE"}, {"<\0\0\0"sv, "UTF-32LE"},  {"\0\0\xFE\xFF"sv, "UTF-32BE"},
        {"\0\0\0<"sv, "UTF-32BE"},      {"\xFF\xFE"sv, "UTF-16LE"}, {"<\0?\0"sv, "UTF-16LE"},
        {"\xFE\xFF"sv, "UTF-16BE"},     {"\0<\0?"sv, "UTF-16BE"},
    };
    for (const auto& [beginning, encoding] : Beginnings) {
        if (bytes.starts_with(beginning)) {
            return encoding;
        }
    }
    return nullptr;
}

void SkipByteOrderMark(std::string_view& utf8) {
    utf8.remove_prefix(utf8.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

Converter::Converter(const std::string& encodingName) {
    const Isolation isolation;
    m_handler.reset(xmlFindCharEncodingHandler(encodingName.c_str()));
    if (!m_handler) {
        throw Failure{XML_E_NOT_WELL_FORMED, "The encoding \"" + encodingName + "\" is not supported."};
    }
    m_input.reset(Allocated(xmlBufferCreate()));
}

std::string Converter::Decode(std::string_view bytes) {
    return Convert(bytes, xmlCharEncInFunc);
}

std::string Converter::Encode(std::string_view utf8) {
    return Convert(utf8, xmlCharEncOutFunc);
}

// True after the last piece means that the input ended inside a character or holds bytes that
// could not be converted.
bool Converter::HasLeftover() const {
    return xmlBufferLength(m_input.get()) != 0;
}

template <typename Step>
std::string Converter::Convert(std::string_view input, Step step) {
    const Isolation isolation;
    const Owned<xmlBuffer, xmlBufferFree> output(Allocated(xmlBufferCreate()));
    std::string result;
    while (!input.empty()) {
        const std::string_view piece = input.substr(0, PieceLength);
        input.remove_prefix(piece.size());
        if (xmlBufferAdd(m_input.get(), AsXml(piece.data()), static_cast<int>(piece.size())) != 0) {
            throw std::bad_alloc();
        }
        // One call may convert only part of the input, so this repeats until the buffer is empty
        // or a call leaves its length unchanged. With one byte of a two-byte character, `before`
        // goes from -1 to 1, the length stays 1 and the loop ends; the byte waits for the next
        // piece.
        for (int before = -1; HasLeftover() && xmlBufferLength(m_input.get()) != before;) {
            before = xmlBufferLength(m_input.get());
            // The step's result is not needed, since what it leaves in m_input tells how far it
            // came.
            step(m_handler.get(), output.get(), m_input.get());
            result.append(AsChars(xmlBufferContent(output.get())), xmlBufferLength(output.get()));
            xmlBufferEmpty(output.get());
        }
    }
    return result;
}

// The need for a mark is judged by the name as given: after WithByteOrder, "UTF-16" reads
// "UTF-16LE", which IsUtf16 does not accept.
Encoder::Encoder(std::string_view encodingName) : Encoder(WithByteOrder(encodingName), IsUtf16(encodingName)) {}

Encoder::Encoder(const std::string& converterName, bool needsMark)
    : m_output(converterName), m_trialOutput(converterName), m_trialInput(converterName), m_needsMark(needsMark) {}

bool Encoder::CanEncode(std::string_view character) {
    const auto [entry, isNew] = m_tried.try_emplace(std::string(character));
    if (isNew) {
        // Some converters hold a letter back until they have seen what follows it.
        const std::string trial = entry->first + ">";
        // A character that the encoding lacks comes out as a reference, and so differs when read
        // back: the euro sign in ISO-8859-1 turns into "&#8364;".
        entry->second = m_trialInput.Decode(m_trialOutput.Encode(trial)) == trial;
    }
    return entry->second;
}

std::string Encoder::Encode(std::string_view utf8) {
    // The mark goes through the converter like text, so it takes the encoding's own form: EF BB BF
    // becomes FF FE in UTF-16LE. The exchange clears the flag, so later calls add none.
    const std::string mark = std::exchange(m_needsMark, false) ? m_output.Encode(ByteOrderMark) : std::string();
    std::string bytes = mark + m_output.Encode(utf8);
    // Each call must be given whole characters, because a sequence cut at the end of `utf8` would
    // count as leftover.
    Require(!m_output.HasLeftover(), "the text cannot be written in the declared encoding");
    return bytes;
}

std::string ConversionFailure(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string reason = "input conversion failed due to input error, bytes";
    for (const unsigned char byte : bytes) {
        // High half first: the byte 0xE9 gives digits 14 and 9, thus " 0xE9". The loop variable is
        // unsigned so that bytes from 0x80 up do not become negative indexes.
        reason.append(" 0x").append({Digits[byte >> 4], Digits[byte & 0xF]});
    }
    return reason;
}

std::optional<ExternalText> DecodeExternalText(std::string bytes) {
    if (const std::string encoding = EncodingOf(bytes); !IsUtf8(encoding)) {
        Converter converter(encoding);
        bytes = converter.Decode(bytes);
        if (converter.HasLeftover()) {
            return std::nullopt;
        }
    }
    std::string_view text = bytes;
    // The mark goes first, because a declaration is looked for at the very start of the text.
    SkipByteOrderMark(text);
    const std::optional<std::string_view> declaration = TakeDeclaration(text);
    ExternalText external{std::string(text), declaration ? std::optional<std::string>(*declaration) : std::nullopt};
    // The text is later handed to libxml2 as a C string, which a zero character would cut short.
    return external.text.find('\0') == std::string::npos ? std::optional(std::move(external)) : std::nullopt;
}

}  // namespace Platform::Xml
