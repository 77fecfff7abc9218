/*
 * Loads a language file in one pass: ReadBytes takes in the whole file, DecodeToUtf8 brings it to
 * UTF-8, and ReadLanguageFile cuts it into lines, from which AddLine fills the map. Only a failure
 * to open or read gives no result; an empty file gives an empty map.
 */
#include "base/LanguageFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>

#include "base/ArrayHolder.h"
#include "base/Encodings.h"
#include "base/SystemVersion.h"
#include "platform/win32/OpenStream.h"

namespace {

constexpr std::string_view BigEndianMark = "\xFE\xFF";
constexpr std::string_view WhiteSpace = " \t\v\f\r\n";

std::optional<std::string> ReadBytes(const std::wstring& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        IsWindows9x() ? Platform::Fopen(Utf16ToAnsi(path).c_str(), "rb") : _wfopen(path.c_str(), L"rb"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    constexpr std::size_t BlockSize = 0x10000;
    const ArrayHolder<char> block(new char[BlockSize]);
    std::string bytes;
    while (const std::size_t count = std::fread(block.Get(), 1, BlockSize, file.get())) {
        bytes.append(block.Get(), count);
    }
    // fread returns 0 both at the end and on an error, so ferror must tell a complete file from a
    // broken one.
    return std::ferror(file.get()) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string DecodeToUtf8(std::string_view bytes) {
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        return std::string(bytes.substr(Utf8ByteOrderMark.size()));
    }
    // The first two bytes count as the mark, whatever they are.
    std::wstring units;
    // Units are put together low byte first, and an odd last byte is dropped. After the mark FE
    // FF, the bytes 00 41 make 0x4100, which the swap below turns into 0x0041.
    for (std::size_t i = BigEndianMark.size(); i + 1 < bytes.size(); i += 2) {
        units +=
            static_cast<wchar_t>(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8);
    }
    const Utf8String text = Utf16ToUtf8(bytes.starts_with(BigEndianMark) ? Utf16SwapBytes(units) : units);
    return {text.begin(), text.end()};
}

/// 0 when the line does not begin with a code, as a comment does not.
int ReadCode(std::istream& line) {
    int code = 0;
    // Without skipping, an indented line has no code. The decimal read of "0x1F" takes the 0 and
    // stops at the x, which leads to the hexadecimal branch.
    line >> std::noskipws >> code;
    if (line.good() && code == 0 && line.peek() == 'x') {
        // Unsigned, so that a negative code can be written as its 32 bits.
        unsigned bits = 0;
        line.ignore() >> std::hex >> bits;
        code = static_cast<int>(bits);
    }
    return line.fail() ? 0 : code;
}

void AddLine(std::string_view line, Translations& translations) {
    std::istringstream stream{std::string(line.substr(0, line.find('\0')))};
    stream.imbue(std::locale::classic());
    // The last line with a code wins, and a code without text stores an empty translation.
    if (const int code = ReadCode(stream); code != 0) {
        std::string text;
        std::getline(stream >> std::ws, text);
        text.erase(text.find_last_not_of(WhiteSpace) + 1);
        translations[code].assign(text.begin(), text.end());
    }
}

}  // namespace

std::optional<Translations> ReadLanguageFile(const std::wstring& path) {
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string text = DecodeToUtf8(*bytes);
    Translations translations;
    for (std::size_t start = 0; start < text.size();) {
        // In "\r\n" the second character ends an empty line, which AddLine ignores.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        AddLine(std::string_view(text).substr(start, end - start), translations);
        start = end + 1;
    }
    return translations;
}
