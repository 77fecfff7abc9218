#include "platform/com/ShortcutFile.h"

#include <cstdint>

#include "platform/win32/Unicode.h"

namespace Platform {
namespace {

using namespace std::string_view_literals;

/// Every shortcut opens with the size of its header and the identifier of the link class.
constexpr std::string_view Signature = "\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46"sv;
constexpr std::size_t HeaderSize = 0x4C;

// The flags that follow the signature.
constexpr std::uint32_t HasItemList = 0x1;
constexpr std::uint32_t HasLocation = 0x2;
constexpr std::uint32_t HasDescription = 0x4;
constexpr std::uint32_t HasRelativePath = 0x8;
constexpr std::uint32_t HasWorkingFolder = 0x10;
constexpr std::uint32_t HasArguments = 0x20;
constexpr std::uint32_t HasIcon = 0x40;
constexpr std::uint32_t HasWideTexts = 0x80;
constexpr std::uint32_t IgnoresLocation = 0x100;

// The location record: where its fields lie, and its flags. Most fields hold the offset of what they are named for.
constexpr std::size_t LocationHeaderSize = 0x04;
constexpr std::size_t LocationFlags = 0x08;
constexpr std::size_t LocalBase = 0x10;
constexpr std::size_t ShareRecord = 0x14;
constexpr std::size_t Suffix = 0x18;
constexpr std::size_t WideLocalBase = 0x1C;
constexpr std::size_t WideSuffix = 0x20;
constexpr std::uint32_t IsLocal = 0x1;
constexpr std::uint32_t IsOnShare = 0x2;

// The share record, whose header ends where its name begins.
constexpr std::size_t ShareName = 0x08;
constexpr std::size_t WideShareName = 0x14;

struct Corrupt {};

/// A run of bytes with little-endian numbers in it. Reaching outside it throws Corrupt.
class Record {
public:
    explicit Record(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view Bytes(std::size_t offset, std::size_t count) const {
        if (offset > m_bytes.size() || count > m_bytes.size() - offset) {
            throw Corrupt();
        }
        return m_bytes.substr(offset, count);
    }

    std::uint32_t Word(std::size_t offset) const {
        const std::string_view bytes = Bytes(offset, 2);
        return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    }

    std::uint32_t Long(std::size_t offset) const { return Word(offset) | Word(offset + 2) << 16; }

    /// The inner record at `offset`, which opens with its own size.
    Record Inner(std::size_t offset) const { return Record(Bytes(offset, Long(offset))); }

    std::wstring Text(std::size_t offset, std::size_t length, bool isWide) const {
        if (!isWide) {
            return ToWide(Bytes(offset, length));
        }
        std::wstring text;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<wchar_t>(Word(offset + 2 * i));
        }
        return text;
    }

    /// The terminated text that a field points to: the wide one, when the header is long enough to have that field.
    std::wstring PointedText(std::size_t narrowField, std::size_t wideField, std::size_t headerSize) const {
        const bool isWide = headerSize > wideField && Long(wideField) != 0;
        const std::size_t offset = Long(isWide ? wideField : narrowField);
        if (offset < headerSize) {
            throw Corrupt();
        }
        std::size_t length = 0;
        while (isWide ? Word(offset + 2 * length) != 0 : Bytes(offset + length, 1)[0] != '\0') {
            ++length;
        }
        return Text(offset, length, isWide);
    }

private:
    std::string_view m_bytes;
};

std::wstring Joined(std::wstring base, const std::wstring& suffix) {
    return suffix.empty() || base.ends_with(L'\\') ? base + suffix : base + L'\\' + suffix;
}

void ReadLocation(const Record& location, ShortcutTarget& target) {
    const std::size_t headerSize = location.Long(LocationHeaderSize);
    const std::uint32_t flags = location.Long(LocationFlags);
    const std::wstring suffix = location.PointedText(Suffix, WideSuffix, headerSize);
    if ((flags & IsLocal) != 0) {
        target.localPath = Joined(location.PointedText(LocalBase, WideLocalBase, headerSize), suffix);
    }
    if ((flags & IsOnShare) != 0) {
        const Record share = location.Inner(location.Long(ShareRecord));
        target.networkPath = Joined(share.PointedText(ShareName, WideShareName, share.Long(ShareName)), suffix);
    }
}

/// Returns the position after the texts.
std::size_t ReadTexts(const Record& file, std::size_t position, std::uint32_t flags, ShortcutTarget& target) {
    const bool isWide = (flags & HasWideTexts) != 0;
    for (const std::uint32_t text : {HasDescription, HasRelativePath, HasWorkingFolder, HasArguments, HasIcon}) {
        if ((flags & text) != 0) {
            const std::size_t length = file.Word(position);
            if (text == HasRelativePath) {
                target.relativePath = file.Text(position + 2, length, isWide);
            }
            position += 2 + length * (isWide ? 2 : 1);
        }
    }
    return position;
}

/// Nothing in the blocks at the end is needed, but a file that lacks their terminator has been cut short.
void CheckExtraBlocks(const Record& file, std::size_t position) {
    while (file.Long(position) >= sizeof(std::uint32_t)) {
        position += file.Long(position);
    }
}

ShortcutTarget ReadTarget(const Record& file) {
    ShortcutTarget target;
    const std::uint32_t flags = file.Long(Signature.size());
    std::size_t position = HeaderSize;
    if ((flags & HasItemList) != 0) {
        position += 2 + file.Word(position);
    }
    if ((flags & HasLocation) != 0) {
        if ((flags & IgnoresLocation) == 0) {
            ReadLocation(file.Inner(position), target);
        }
        position += file.Long(position);
    }
    CheckExtraBlocks(file, ReadTexts(file, position, flags, target));
    return target;
}

}  // namespace

std::optional<ShortcutTarget> ReadShortcut(std::string_view bytes) {
    try {
        return bytes.starts_with(Signature) ? std::optional(ReadTarget(Record(bytes))) : std::nullopt;
    } catch (const Corrupt&) {
        return std::nullopt;
    }
}

}  // namespace Platform
