// The bytes of a document, piece by piece, so that no reader needs a copy of the whole.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/Location.h"

namespace Platform::Xml {

/// Bytes that a caller had decoded into text, but that stand for no character.
struct Undecodable {
    static constexpr std::uint64_t AtTheEnd = std::numeric_limits<std::uint64_t>::max();

    std::uint64_t offset;  ///< where they stand in what Read gives; AtTheEnd for a character that the end cut short
    std::string bytes;     ///< as the caller had them
};

class Source {
public:
    explicit Source(Location location = {}) : m_location(std::move(location)) {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    virtual ~Source() = default;

    /// Returns 0 at the end. `capacity` has room for at least one character.
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;

    /// Starts again, to find the line that an error report quotes. A stream gives only its beginning a second time.
    virtual void Rewind() = 0;

    /// Whether the bytes are UTF-8 whatever they declare, and begin with no byte-order mark: they stand for a text, in
    /// which U+FEFF is a character.
    virtual bool IsDecoded() const { return false; }

    /// The first of them in a text that stands for bytes. The parser judges any other bytes itself.
    virtual std::optional<Undecodable> FirstUndecodable() const { return std::nullopt; }

    /// Where the bytes come from, after any redirection.
    const Location& GetLocation() const { return m_location; }

protected:
    Location m_location;
};

/// Bytes in memory, which outlive the source.
class MemorySource : public Source {
public:
    explicit MemorySource(std::string_view bytes, Location location = {})
        : Source(std::move(location)), m_bytes(bytes), m_rest(bytes) {}

    std::size_t Read(char* buffer, std::size_t capacity) override;
    void Rewind() override { m_rest = m_bytes; }

private:
    std::string_view m_bytes;
    std::string_view m_rest;
};

/// UTF-8 in memory that stands for a text, as a TextSource's does. Both outlive the source. `cutShort` is what followed
/// the last whole character of the bytes that the text was decoded from.
class TextBytesSource final : public MemorySource {
public:
    explicit TextBytesSource(std::string_view bytes, std::string_view cutShort = {})
        : MemorySource(bytes), m_cutShort(cutShort) {}

    bool IsDecoded() const override { return true; }
    std::optional<Undecodable> FirstUndecodable() const override;

private:
    std::string_view m_cutShort;
};

/// Wide text in memory, with `cutShort` as for a TextBytesSource. Both outlive the source. Half a surrogate pair is
/// named as bytes in the order given.
class TextSource : public Source {
public:
    explicit TextSource(std::wstring_view text, std::string_view cutShort = {}, bool isBigEndian = false)
        : m_text(text), m_rest(text), m_cutShort(cutShort), m_isBigEndian(isBigEndian) {}

    std::size_t Read(char* buffer, std::size_t capacity) override;
    void Rewind() override;
    bool IsDecoded() const override { return true; }
    std::optional<Undecodable> FirstUndecodable() const override;

private:
    void NoteHalfPair(std::wstring_view from, std::uint64_t offset);

    std::wstring_view m_text;
    std::wstring_view m_rest;
    std::string_view m_cutShort;
    bool m_isBigEndian;
    std::uint64_t m_offset = 0;  ///< of what Read gives next
    bool m_isRewound = false;
    std::optional<Undecodable> m_halfPair;
};

/// Bytes that pass only once. The first few megabytes are kept for Rewind.
class StreamSource : public Source {
public:
    using Source::Source;

    std::size_t Read(char* buffer, std::size_t capacity) final;
    void Rewind() final;

private:
    virtual std::size_t Receive(char* buffer, std::size_t capacity) = 0;

    std::string m_beginning;
    std::unique_ptr<MemorySource> m_replay;
};

/// Only a regular file is read, since a pipe or a device could never end or never answer. The host's is taken for a
/// missing file, and a document's is refused.
enum class NamedBy { Host, Document };

std::unique_ptr<Source> Open(const Location& location, NamedBy namedBy);

}  // namespace Platform::Xml
