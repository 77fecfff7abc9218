#include "filesystem/Volume.h"

#include "filesystem/FileSpec.h"
#include "filesystem/HandleSupport.h"

namespace {

constexpr const char* Source = R"(.\Volume)";

/// The fixed line numbers in the internal errors, by operation.
namespace Line {
constexpr int GetRoot = 48;
constexpr int GetFreeSpace = 54;
constexpr int GetMaxFileSize = 60;
constexpr int GetMaxComponentLength = 66;
constexpr int GetName = 72;
constexpr int IsCaseSensitive = 78;
constexpr int IsPresent = 102;
constexpr int IsRemote = 108;
constexpr int IsRemovable = 114;
constexpr int IsMediaPresent = 120;
constexpr int IsMediaPresentNotRemovable = 122;
constexpr int Eject = 129;
constexpr int EjectNotRemovable = 131;
}  // namespace Line

}  // namespace

FileSystem::Volume_IF& Volume::Require(int line) const {
    return FileSystem::Require(m_implementation, Source, line);
}

FileSystem::Volume_IF& Volume::RequireRemovable(int emptyLine, int notRemovableLine) const {
    if (!Require(emptyLine).IsRemovable()) {
        throw DrevanException(Source, notRemovableLine);
    }
    return *m_implementation;
}

bool Volume::operator==(const Volume& other) const {
    return FileSystem::AreEqual(m_implementation, other.m_implementation, &FileSystem::Volume_IF::IsSameVolume);
}

FileSpec Volume::GetRoot() const {
    return FileSpec(Require(Line::GetRoot).GetRoot(m_implementation));
}

std::uint64_t Volume::GetFreeSpace() const {
    return Require(Line::GetFreeSpace).GetFreeSpace();
}

std::uint64_t Volume::GetMaxFileSize() const {
    return Require(Line::GetMaxFileSize).GetMaxFileSize();
}

std::uint32_t Volume::GetMaxComponentLength() const {
    return Require(Line::GetMaxComponentLength).GetMaxComponentLength();
}

Utf8String Volume::GetName() const {
    return Require(Line::GetName).GetName();
}

bool Volume::IsCaseSensitive() const {
    return Require(Line::IsCaseSensitive).IsCaseSensitive();
}

bool Volume::IsPresent() const {
    return Require(Line::IsPresent).IsPresent();
}

bool Volume::IsRemote() const {
    return Require(Line::IsRemote).IsRemote();
}

bool Volume::IsRemovable() const {
    return Require(Line::IsRemovable).IsRemovable();
}

bool Volume::IsMediaPresent() const {
    return RequireRemovable(Line::IsMediaPresent, Line::IsMediaPresentNotRemovable).IsMediaPresent();
}

void Volume::Eject() const {
    RequireRemovable(Line::Eject, Line::EjectNotRemovable).Eject();
}
