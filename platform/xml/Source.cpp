#include "platform/xml/Source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/win32/Descriptor.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/Steering.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"
#include "platform/xml/HttpSource.h"

namespace Platform::Xml {
namespace {

constexpr std::size_t KeptStreamLength = std::size_t{4} << 20;

const std::string* onlyReadableFolder = nullptr;

bool IsSurrogate(wchar_t unit) {
    constexpr wchar_t FirstSurrogate = 0xD800;
    constexpr wchar_t LastSurrogate = 0xDFFF;
    return unit >= FirstSurrogate && unit <= LastSurrogate;
}

std::optional<Undecodable> AtTheEnd(std::string_view cutShort) {
    return cutShort.empty() ? std::nullopt : std::optional(Undecodable{Undecodable::AtTheEnd, std::string(cutShort)});
}

[[noreturn]] void FailToRead(const Location& location, HRESULT code, const std::string& cause) {
    throw Failure{code, "Cannot read \"" + location.Text() + "\": " + cause + "."};
}

[[noreturn]] void FailToRead(const Location& location, int number) {
    FailToRead(location, number == ENOENT ? INET_E_OBJECT_NOT_FOUND : HRESULT_FROM_WIN32(ErrorFromErrno(number)),
               std::generic_category().message(number));
}

// The host's is taken for a missing file, though a folder is called what it is. A document's is refused, so that it
// is not passed over as a missing part may be.
void RequireRegular(const struct stat& status, const Location& location, NamedBy namedBy) {
    if (S_ISREG(status.st_mode)) {
        return;
    }
    if (namedBy == NamedBy::Document) {
        throw Failure{E_ACCESSDENIED, "\"" + location.Text() + "\" is not a regular file."};
    }
    if (S_ISDIR(status.st_mode)) {
        FailToRead(location, EISDIR);
    }
    FailToRead(location, INET_E_OBJECT_NOT_FOUND, "it is not a regular file");
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Where no /proc is mounted, as in some containers, the name is opened once more, without waiting, so that whatever
// took its place in between cannot hold the load up, and it must still name the file that was looked at. A lease
// fails such an open but asks its holder to give it up, which the system forces within its lease-break time.
Descriptor OpenByNameAgain(const Location& location, const struct stat& found) {
    constexpr auto LeaseBreakTime = std::chrono::seconds(45);  // the system's default, which only /proc could tell
    constexpr auto Pause = std::chrono::milliseconds(5);
    const auto end = std::chrono::steady_clock::now() + LeaseBreakTime + std::chrono::seconds(1);
    Descriptor file;
    while (!(file = Descriptor(open(location.Text().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))) &&
           errno == EWOULDBLOCK && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(Pause);
    }
    struct stat opened {};
    if (!file || fstat(file.Get(), &opened) != 0 ||
        fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0) {
        FailToRead(location, errno);
    }
    if (!IsSameFile(opened, found)) {
        FailToRead(location, INET_E_OBJECT_NOT_FOUND, "it was replaced while it was being opened");
    }
    return file;
}

// A device is not even opened, since opening some does something, and a pipe would wait for a writer. So the name is
// only looked up first, and what it named is opened through the system's link to it once it is seen to be a regular
// file, which nothing can then swap: as any reader opens it, waiting for another process to give up a lease on it.
Descriptor OpenRegularFile(const Location& location, NamedBy namedBy) {
    const Descriptor found(open(location.Text().c_str(), O_PATH | O_CLOEXEC));
    struct stat status {};
    if (!found || fstat(found.Get(), &status) != 0) {
        FailToRead(location, errno);
    }
    RequireRegular(status, location, namedBy);
    Descriptor file(open(PathOf(found).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file && errno == ENOENT) {
        return OpenByNameAgain(location, status);
    }
    if (!file) {
        FailToRead(location, errno);
    }
    return file;
}

std::size_t ReadFrom(const Descriptor& file, const Location& location, char* buffer, std::size_t capacity) {
    const bool isInjected = InjectedFailure("read") != ERROR_SUCCESS;
    const ssize_t count = isInjected ? -1 : ReadSome(file.Get(), buffer, capacity);
    if (count < 0) {
        FailToRead(location, isInjected ? EIO : errno);
    }
    return count;
}

class FileSource : public Source {
public:
    FileSource(Descriptor file, const Location& location) : Source(location), m_file(std::move(file)) {}

    std::size_t Read(char* buffer, std::size_t capacity) override {
        if (m_rest.empty()) {
            m_rest = {m_block, ReadFrom(m_file, m_location, m_block, sizeof m_block)};
        }
        const std::size_t count = m_rest.copy(buffer, capacity);
        m_rest.remove_prefix(count);
        return count;
    }

    void Rewind() override {
        lseek(m_file.Get(), 0, SEEK_SET);
        m_rest = {};
    }

private:
    Descriptor m_file;
    char m_block[std::size_t{64} << 10];  // the parser asks for far less at a time than is worth a system call
    std::string_view m_rest;
};

}  // namespace

std::size_t MemorySource::Read(char* buffer, std::size_t capacity) {
    const std::size_t count = m_rest.copy(buffer, capacity);
    m_rest.remove_prefix(count);
    return count;
}

std::optional<Undecodable> TextBytesSource::FirstUndecodable() const {
    return AtTheEnd(m_cutShort);
}

std::size_t TextSource::Read(char* buffer, std::size_t capacity) {
    // Half a surrogate pair becomes a character that XML forbids, so that the parser refuses it on its own line. The
    // line quoted for that shows the usual mark of what could not be converted.
    constexpr char32_t Forbidden = 0xFFFF;
    const char32_t substitute = m_isRewound ? ReplacementCharacter : Forbidden;
    char* out = buffer;
    const char* const lastStart = buffer + capacity - MaxUtf8Length;
    while (!m_rest.empty() && out <= lastStart) {
        const std::wstring_view ascii = LeadingAscii(m_rest.substr(0, lastStart - out));
        out = std::transform(ascii.begin(), ascii.end(), out, [](wchar_t unit) { return static_cast<char>(unit); });
        m_rest.remove_prefix(ascii.size());
        if (!m_rest.empty()) {
            const std::wstring_view before = m_rest;
            const char32_t character = TakeCharacter(m_rest);
            if (character == NotACharacter && IsSurrogate(before.front())) {
                NoteHalfPair(before, m_offset + (out - buffer));
            }
            out = PutCharacter(character == NotACharacter ? substitute : character, out);
        }
    }
    m_offset += out - buffer;
    return out - buffer;
}

void TextSource::Rewind() {
    m_rest = m_text;
    m_offset = 0;
    m_isRewound = true;
}

std::optional<Undecodable> TextSource::FirstUndecodable() const {
    return m_halfPair ? m_halfPair : AtTheEnd(m_cutShort);
}

/// Named with the unit that follows it, as the engine names what it cannot convert.
void TextSource::NoteHalfPair(std::wstring_view from, std::uint64_t offset) {
    if (m_halfPair) {
        return;
    }
    constexpr std::uint32_t LastUnit = 0xFFFF;
    std::string bytes;
    for (const wchar_t unit : from.substr(0, 2)) {
        if (static_cast<std::uint32_t>(unit) <= LastUnit) {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            bytes += m_isBigEndian ? std::string{high, low} : std::string{low, high};
        }
    }
    m_halfPair = Undecodable{offset, std::move(bytes)};
}

std::size_t StreamSource::Read(char* buffer, std::size_t capacity) {
    if (m_replay) {
        return m_replay->Read(buffer, capacity);
    }
    // The parser decides on the encoding by its first read, so a trickle is gathered until the buffer is full.
    std::size_t count = 0;
    for (std::size_t received = 1; received > 0 && count < capacity; count += received) {
        received = Receive(buffer + count, capacity - count);
    }
    if (m_beginning.size() < KeptStreamLength) {
        m_beginning.append(buffer, count);
    }
    return count;
}

void StreamSource::Rewind() {
    m_replay = std::make_unique<MemorySource>(m_beginning);
}

std::unique_ptr<Source> Open(const Location& location, NamedBy namedBy) {
    if (onlyReadableFolder != nullptr && std::filesystem::path(location.Text()).parent_path() != *onlyReadableFolder) {
        FailToRead(location, EACCES);
    }
    if (location.IsRemote()) {
        return OpenHttp(location);
    }
    return std::make_unique<FileSource>(OpenRegularFile(location, namedBy), location);
}

}  // namespace Platform::Xml

Steering::Change Steering::ConfineXmlReading(std::string folder) {
    const auto kept = std::make_shared<const std::string>(std::move(folder));
    const std::string* const before = std::exchange(Platform::Xml::onlyReadableFolder, kept.get());
    return Change([kept, before] { Platform::Xml::onlyReadableFolder = before; });
}
