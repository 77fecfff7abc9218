#include "filesystem/FileSpec.h"

#include "filesystem/HandleSupport.h"
#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"

namespace {

constexpr const char* Source = R"(.\FileSpec)";

/// The fixed line numbers in the internal errors, by operation.
namespace Line {
constexpr int CreateEmptyFile = 56;
constexpr int CreateFolder = 80;
constexpr int Delete = 86;
constexpr int GetAccessTime = 92;
constexpr int GetAttributes = 98;
constexpr int GetCreationTime = 114;
constexpr int GetSize = 125;
constexpr int GetModificationTime = 131;
constexpr int GetVolume = 152;
constexpr int GetChild = 202;
constexpr int Open = 209;
constexpr int GetParent = 215;
constexpr int MoveTo = 222;
constexpr int MoveToTarget = 223;
constexpr int GetRoot = 229;
constexpr int SetAccessTime = 236;
constexpr int SetAttributes = 243;
constexpr int SetCreationTime = 250;
constexpr int SetModificationTime = 257;
constexpr int SetSize = 264;
}  // namespace Line

}  // namespace

FileSpec::FileSpec(const FilePath& path) : m_implementation(FileSystem::CreateFileSpecImpl(path, nullptr)) {}

FileSystem::FileSpec_IF& FileSpec::Require(int line) const {
    return FileSystem::Require(m_implementation, Source, line);
}

bool FileSpec::Equals(const FileSpec& other) const {
    return FileSystem::AreEqual(m_implementation, other.m_implementation, &FileSystem::FileSpec_IF::Equals);
}

FilePath FileSpec::GetBaseName() const {
    return m_implementation ? m_implementation->GetBaseName() : FilePath();
}

FilePath FileSpec::GetPortablePath() const {
    return m_implementation ? m_implementation->GetPortablePath() : FilePath();
}

FilePath FileSpec::GetExtension() const {
    return m_implementation ? m_implementation->GetExtension() : FilePath();
}

FilePath FileSpec::GetName() const {
    return m_implementation ? m_implementation->GetName() : FilePath();
}

std::wstring FileSpec::GetNativePath() const {
    return m_implementation ? m_implementation->GetNativePath() : std::wstring();
}

FilePath FileSpec::GetPath() const {
    return m_implementation ? m_implementation->GetPath() : FilePath();
}

bool FileSpec::IsAlias() const {
    return m_implementation && m_implementation->IsAlias();
}

bool FileSpec::IsFile() const {
    return m_implementation && m_implementation->IsFile();
}

bool FileSpec::IsFolder() const {
    return m_implementation && m_implementation->IsFolder();
}

bool FileSpec::Exists() const {
    return m_implementation && m_implementation->Exists();
}

bool FileSpec::IsRoot() const {
    return m_implementation && m_implementation->IsRoot();
}

void FileSpec::CreateEmptyFile() const {
    Require(Line::CreateEmptyFile).CreateEmptyFile();
}

void FileSpec::CreateFolder() const {
    Require(Line::CreateFolder).CreateFolder();
}

void FileSpec::Delete() const {
    Require(Line::Delete).Delete();
}

DateTime FileSpec::GetAccessTime() const {
    return Require(Line::GetAccessTime).GetAccessTime();
}

std::uint32_t FileSpec::GetAttributes() const {
    return Require(Line::GetAttributes).GetAttributes();
}

DateTime FileSpec::GetCreationTime() const {
    return Require(Line::GetCreationTime).GetCreationTime();
}

std::uint64_t FileSpec::GetSize() const {
    return Require(Line::GetSize).GetSize();
}

DateTime FileSpec::GetModificationTime() const {
    return Require(Line::GetModificationTime).GetModificationTime();
}

Volume FileSpec::GetVolume() const {
    return Volume(Require(Line::GetVolume).GetVolume());
}

FileSpec FileSpec::GetChild(const FilePath& name) const {
    return FileSpec(Require(Line::GetChild).GetChild(name));
}

FileChannel FileSpec::Open(std::uint32_t flags) const {
    return FileChannel(Require(Line::Open).Open(flags, m_implementation));
}

FileSpec FileSpec::GetParent() const {
    return FileSpec(Require(Line::GetParent).GetParent());
}

void FileSpec::MoveTo(const FileSpec& target) const {
    FileSystem::FileSpec_IF& source = Require(Line::MoveTo);
    target.Require(Line::MoveToTarget);
    source.MoveTo(target.m_implementation);
}

FileSpec FileSpec::GetRoot() const {
    const FileSystem::FileSpec_IF& spec = Require(Line::GetRoot);
    return spec.IsRoot() ? *this : FileSpec(spec.GetRoot());
}

void FileSpec::SetAccessTime(const DateTime& time) const {
    Require(Line::SetAccessTime).SetAccessTime(time);
}

void FileSpec::SetAttributes(std::uint32_t flags) const {
    Require(Line::SetAttributes).SetAttributes(flags);
}

void FileSpec::SetCreationTime(const DateTime& time) const {
    Require(Line::SetCreationTime).SetCreationTime(time);
}

void FileSpec::SetModificationTime(const DateTime& time) const {
    Require(Line::SetModificationTime).SetModificationTime(time);
}

void FileSpec::SetSize(std::uint64_t size) const {
    Require(Line::SetSize).SetSize(size);
}
