/*
 * Builds the bytes of a shortcut file from a few texts, so that tests can vary its targets,
 * shorten it or damage it. Make puts the header first, then the optional parts in the order that
 * the flags announce. The location part and the share within it are each a Record, which gathers
 * its parts, notes their offsets and writes its header last. All numbers are written with the low
 * byte first.
 */
#pragma once

#include <cstdint>
#include <string>

/// Writes a shortcut file that names its target in the given ways.
struct ShortcutBytes {
    // Covers the first five values of the header at four bytes each: its size and the four that
    // identify the format.
    static constexpr std::size_t SignatureSize = 20;

    std::u16string local = {};
    std::u16string share = {};
    std::u16string suffix = {};  ///< follows both of the above
    std::u16string relative = {};
    bool isWide = true;

    std::string Make() const {
        const bool hasLocation = !local.empty() || !share.empty();
        // It always has an item list and a description, which the reader has to step over.
        const std::size_t flags = 0x5 | (hasLocation ? 0x2 : 0) | (relative.empty() ? 0 : 0x8) | (isWide ? 0x80 : 0);
        std::string header = Longs({0x4C, 0x00021401, 0, 0xC0, 0x46000000, flags});
        // The six values fill 24 bytes; the rest of the 76 stays zero.
        header.resize(0x4C);
        // The list has a size of 2, which is just the zero word that ends it.
        const std::string emptyItemList = Word(2) + Word(0);
        const std::string codePageBlock = Longs({12, 0xA0000004, 65001});
        return header + emptyItemList + (hasLocation ? Location() : "") + Counted(u"A test") +
               (relative.empty() ? "" : Counted(relative)) + codePageBlock + Longs({0});
    }

private:
    // Keeps the low 16 bits and drops the rest, which Longs relies on to split a value into two
    // halves.
    static std::string Word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

    static std::string Longs(std::initializer_list<std::size_t> values) {
        std::string bytes;
        for (const std::size_t value : values) {
            bytes += Word(value) + Word(value >> 16);
        }
        return bytes;
    }

    // In the narrow form each unit beyond ASCII turns into a question mark, so "Bücher" becomes
    // "B?cher" and a reader finds the real name only in the wide copy.
    static std::string Units(const std::u16string& text, bool wide) {
        std::string bytes;
        for (const char16_t unit : text) {
            bytes += wide ? Word(unit) : std::string(1, unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        return bytes;
    }

    // The count is in units, not bytes: six for "A test", though its wide form takes twelve bytes.
    std::string Counted(const std::u16string& text) const { return Word(text.size()) + Units(text, isWide); }

    /// A record that opens with its size, and whose header has the offsets of the parts behind it.
    struct Record {
        std::size_t headerSize;
        std::string parts = {};

        // Returns where the part starts, counted from the start of the record. With a header of
        // 0x1C bytes, a first part of 17 bytes starts at 0x1C and the next one at 0x2D.
        std::size_t Add(const std::string& part) {
            parts += part;
            return headerSize + parts.size() - part.size();
        }

        std::size_t AddText(const std::u16string& text, bool wide) { return Add(Units(text + u'\0', wide)); }

        // Cutting to the header size drops the trailing fields that a narrow header has no room
        // for. The fields must have been computed before, as their Add calls fill the parts that
        // are measured here; a braced list is evaluated from left to right before the call.
        std::string Finish(std::initializer_list<std::size_t> fields) const {
            return (Longs({headerSize + parts.size()}) + Longs(fields)).substr(0, headerSize) + parts;
        }
    };

    std::string Share() const {
        Record record{isWide ? 0x1CU : 0x14U};
        return record.Finish({0, record.AddText(share, false), 0, 0, isWide ? record.AddText(share, true) : 0, 0});
    }

    std::string Location() const {
        Record record{isWide ? 0x24U : 0x1CU};
        const std::string volume = Longs({0x11, 3, 0x12345678, 0x10}) + '\0';
        return record.Finish({record.headerSize, (local.empty() ? 0U : 1U) | (share.empty() ? 0U : 2U),
                              record.Add(volume), record.AddText(local, false), share.empty() ? 0 : record.Add(Share()),
                              record.AddText(suffix, false), isWide ? record.AddText(local, true) : 0,
                              isWide ? record.AddText(suffix, true) : 0});
    }
};
