// How a Win32 file spec is made: any path that a caller gives becomes one absolute form on one volume, or is refused.
#include <algorithm>
#include <string_view>

#include "DrevanVelkor/DrevanException.h"
#include "base/Encodings.h"
#include "base/SystemVersion.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/FileSpecChildren.h"
#include "filesystem/Windows/VolumeTable.h"
#include "filesystem/Windows/Win32Error.h"

using FileSystem_Win32::GetAPI;

namespace FileSystem {
namespace {

constexpr const char* Source = R"(.\Windows\FileSystem_FileSpec_Win32)";
// Both AttachVolume and Children::Get throw this same pair, so a child made the short way reports
// a changed volume just as one made from its whole path.
constexpr int VolumeChangedLine = 607;

constexpr std::wstring_view LongPrefix = LR"(\\?\)";
constexpr std::wstring_view LongUncPrefix = LR"(\\?\UNC\)";
constexpr std::wstring_view UncPrefix = LR"(\\)";
constexpr std::size_t DriveRootLength = 3;

// The UNC form is tested first because it begins with the plain prefix too: \\?\UNC\server\share
// becomes \\server\share, while the other order would leave UNC\server\share, a relative path.
void StripLongPrefix(std::wstring& path) {
    if (path.starts_with(LongUncPrefix)) {
        path.replace(0, LongUncPrefix.size(), UncPrefix);
    } else if (path.starts_with(LongPrefix)) {
        path.erase(0, LongPrefix.size());
    }
}

bool IsDriveLetter(wchar_t unit) {
    return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z');
}

// A colon passes only as the second character after a letter, so C:\a:b is refused at position 4.
// A doubled backslash passes only at the very start, as in \\server, so C:\a\\b is refused at
// position 5. Control characters fail in the default case.
bool IsAllowedAt(const std::wstring& path, std::size_t position) {
    switch (path[position]) {
    case L':': return position == 1 && IsDriveLetter(path[0]);
    case L'\\': return position <= 1 || path[position - 1] != L'\\';
    case L'"':
    case L'*':
    case L'<':
    case L'>':
    case L'?':
    case L'|': return false;
    default: return path[position] >= L' ';
    }
}

bool IsSurrogate(wchar_t unit) {
    constexpr wchar_t FirstSurrogate = 0xD800;
    constexpr wchar_t LastSurrogate = 0xDFFF;
    return unit >= FirstSurrogate && unit <= LastSurrogate;
}

/// A name that the full-path rules keep as it is, that is allowed anywhere after a root, and that is the same text in
/// UTF-8. Without a last dot, it is neither "." nor "..".
bool IsPlainName(std::wstring_view name) {
    constexpr std::wstring_view Refused = LR"(\/:"*<>?|)";
    return !name.empty() && !name.ends_with(L' ') && !name.ends_with(L'.') &&
           std::none_of(name.begin(), name.end(), [&](wchar_t unit) {
               return unit < L' ' || IsSurrogate(unit) || Refused.find(unit) != std::wstring_view::npos;
           });
}

// Length of the longest piece between backslashes, 0 for an empty path: ab\cdef gives 2, then 4,
// so 4. The two min calls serve the last piece, where find returns npos and no backslash is left
// to remove.
std::size_t LongestComponent(std::wstring_view path) {
    std::size_t longest = 0;
    while (!path.empty()) {
        const std::size_t length = std::min(path.find(L'\\'), path.size());
        longest = std::max(longest, length);
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return longest;
}

}  // namespace

FileSpec_IF* CreateFileSpecImpl(const FilePath& path, RefPointer<Volume_IF> volume) {
    if (path.empty()) {
        return nullptr;
    }
    return IsWindows9x() ? new FileSpec_Win9X(path, std::move(volume)) : new FileSpec_Win32(path, std::move(volume));
}

// An error raised from here names m_path in whatever form it has reached so far. That works during
// construction because GetPath is final.
FileSpec_Win32::FileSpec_Win32(const FilePath& path, RefPointer<Volume_IF> volume) : m_volume(std::move(volume)) {
    Normalize(path);
}

// The order matters. Slashes are turned first so that //?/C:/a is also seen as prefixed, and the
// prefix goes before the character check, which would refuse its question mark. FindRoot needs the
// absolute path, and IsRoot and AttachVolume need the root.
void FileSpec_Win32::Normalize(const FilePath& path) {
    m_path = Utf8ToUtf16(path);
    std::replace(m_path.begin(), m_path.end(), L'/', L'\\');
    StripLongPrefix(m_path);
    for (std::size_t position = 0; position < m_path.size(); ++position) {
        if (!IsAllowedAt(m_path, position)) {
            ThrowLastError(ERROR_BAD_PATHNAME);
        }
    }
    MakeAbsolute();
    FindRoot();
    if (m_path.ends_with(L' ')) {
        ThrowLastError(ERROR_BAD_PATHNAME);
    }
    if (m_path.ends_with(L'\\') && !IsRoot()) {
        m_path.pop_back();
    }
    AttachVolume();
}

void FileSpec_Win32::MakeAbsolute() {
    // Called without a buffer, the function returns the size needed including the terminator; the
    // second call fills the buffer, which is then cut at that terminator.
    const DWORD size = GetAPI().GetFullPathNameW(m_path.c_str(), 0, nullptr, nullptr);
    Check(size != 0);
    std::wstring buffer(size, L'\0');
    Check(GetAPI().GetFullPathNameW(m_path.c_str(), size, buffer.data(), nullptr) != 0);
    m_path.assign(buffer, 0, buffer.find(L'\0'));
    // FindRoot would take a prefix left here for a server named "?" with a share named "C:".
    StripLongPrefix(m_path);
}

void FileSpec_Win32::FindRoot() {
    if (m_path.size() >= DriveRootLength && m_path[1] == L':' && m_path[2] == L'\\') {
        m_root = m_path.substr(0, DriveRootLength);
        return;
    }
    const std::size_t serverEnd = m_path.find(L'\\', UncPrefix.size());
    // A server without a share has no root and is refused. So is a dot after the two backslashes,
    // which marks a device path such as \\.\NUL.
    if (!m_path.starts_with(UncPrefix) || serverEnd == std::wstring::npos || m_path[UncPrefix.size()] == L'.') {
        ThrowLastError(ERROR_BAD_PATHNAME);
    }
    const std::size_t shareEnd = std::min(m_path.find(L'\\', serverEnd + 1), m_path.size());
    if (shareEnd == m_path.size()) {
        m_path += L'\\';
    }
    m_root = m_path.substr(0, shareEnd + 1);
    m_isUnc = true;
}

void FileSpec_Win32::AttachVolume() {
    const VolumeInfo identity(m_root);
    // Server and share names belong to the root and are not measured. A root alone gives an empty
    // rest, whose longest component is 0.
    if (LongestComponent(std::wstring_view(m_path).substr(m_root.size())) > identity.maxComponentLength) {
        ThrowLastError(ERROR_BAD_PATHNAME);
    }
    if (!m_volume) {
        m_volume = FindVolume(identity, true);
    } else if (FindVolume(identity, false).Get() != m_volume.Get()) {
        throw DrevanException(Source, VolumeChangedLine);
    }
}

// Runs none of the checks of Normalize, so Children::Get must have made them. Root, UNC flag and
// volume can be copied because a child lies under the same root as its folder.
FileSpec_Win32::FileSpec_Win32(const FileSpec_Win32& folder, std::wstring path)
    : m_path(std::move(path)), m_root(folder.m_root), m_isUnc(folder.m_isUnc), m_volume(folder.m_volume) {}

// Takes the quick way for plain names and leaves the rest to GetChild, which normalizes the whole
// path. Both arguments must hold the same name, since either one may be used.
RefPointer<FileSpec_IF> FileSpec_Win32::Children::Get(const FilePath& name, std::wstring_view wideName) {
    if (!IsPlainName(wideName)) {
        return m_folder->GetChild(name);
    }
    const FileSpec_Win32& folder = *m_folder;
    // Asked once, at the first plain name, and reused for later ones, so that a long listing does
    // not query the volume for each child.
    if (!m_volume) {
        const VolumeInfo identity(folder.m_root);
        m_volume = {identity.maxComponentLength,
                    LongestComponent(std::wstring_view(folder.m_path).substr(folder.m_root.size())),
                    FindVolume(identity, false).Get() == folder.m_volume.Get()};
    }
    std::wstring path;
    path.reserve(folder.m_path.size() + 1 + wideName.size());
    path.append(folder.m_path).append(folder.m_path.ends_with(L'\\') ? L"" : L"\\").append(wideName);
    // The same checks, in the same order, as a child made from its whole path.
    if (std::max(m_volume->longestInFolder, wideName.size()) > m_volume->maxComponentLength) {
        // Thrown directly, as the folder's own ThrowLastError would name the folder instead of the
        // child.
        ThrowWin32Error(ERROR_BAD_PATHNAME, FilePath(path));
    }
    if (!m_volume->isTheFoldersVolume) {
        throw DrevanException(Source, VolumeChangedLine);
    }
    FileSpec_Win32* const child =
        IsWindows9x() ? new FileSpec_Win9X(folder, std::move(path)) : new FileSpec_Win32(folder, std::move(path));
    return RefPointer<FileSpec_IF>(child);
}

// The prefix turns off Windows' own path parsing, so it fits only because m_path is already
// absolute and has backslashes. C:\a becomes \\?\C:\a, and \\server\share\a loses its first two
// characters to become \\?\UNC\server\share\a.
std::wstring FileSpec_Win32::GetLongPath() const {
    return m_isUnc ? std::wstring(LongUncPrefix).append(m_path, UncPrefix.size()) : std::wstring(LongPrefix) + m_path;
}

std::wstring FileSpec_Win9X::GetLongPath() const {
    return Utf8ToUtf16(GetPath());
}

}  // namespace FileSystem
