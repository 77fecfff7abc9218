#include "filesystem/FileChannel.h"

#include "filesystem/FileSpec.h"
#include "filesystem/HandleSupport.h"

namespace {

constexpr const char* Source = R"(.\FileChannel)";

/// The fixed line numbers in the internal errors, by operation.
namespace Line {
constexpr int Close = 48;
constexpr int Flush = 54;
constexpr int GetSize = 60;
constexpr int GetFileSpec = 66;
constexpr int GetPosition = 72;
constexpr int Read = 97;
constexpr int Detach = 103;
constexpr int SetSize = 110;
constexpr int Seek = 117;
constexpr int Write = 125;
}  // namespace Line

}  // namespace

FileSystem::FileChannel_IF& FileChannel::Require(int line) const {
    return FileSystem::Require(m_implementation, Source, line);
}

void FileChannel::Close() const {
    Require(Line::Close).Close();
}

void FileChannel::Flush() const {
    Require(Line::Flush).Flush();
}

std::uint64_t FileChannel::GetSize() const {
    return Require(Line::GetSize).GetSize();
}

FileSpec FileChannel::GetFileSpec() const {
    return FileSpec(Require(Line::GetFileSpec).GetFileSpec());
}

std::uint64_t FileChannel::GetPosition() const {
    return Require(Line::GetPosition).GetPosition();
}

void FileChannel::Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) const {
    Require(Line::Read).Read(buffer, count, countRead);
}

std::FILE* FileChannel::Detach() const {
    return Require(Line::Detach).Detach();
}

void FileChannel::SetSize(std::uint64_t size) const {
    Require(Line::SetSize).SetSize(size);
}

void FileChannel::Seek(std::uint64_t position) const {
    Require(Line::Seek).Seek(position);
}

void FileChannel::Write(const void* bytes, std::uint32_t count) const {
    Require(Line::Write).Write(bytes, count);
}
