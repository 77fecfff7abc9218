// The bytes of a document, piece by piece, so that no reader needs a copy of the whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/Location.h"

namespace Platform::Xml {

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

/// UTF-8 in memory that stands for a text, as a TextSource's does. It outlives the source.
class TextBytesSource final : public MemorySource {
public:
    using MemorySource::MemorySource;

    bool IsDecoded() const override { return true; }
};

/// Wide text in memory, which outlives the source.
class TextSource : public Source {
public:
    explicit TextSource(std::wstring_view text) : m_text(text), m_rest(text) {}

    std::size_t Read(char* buffer, std::size_t capacity) override;
    void Rewind() override { m_rest = m_text; }
    bool IsDecoded() const override { return true; }

private:
    std::wstring_view m_text;
    std::wstring_view m_rest;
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
