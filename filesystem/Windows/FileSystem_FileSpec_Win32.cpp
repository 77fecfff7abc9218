/*
 * Carries out the operations of a file spec on the disk, from creating, moving and deleting to
 * attributes, times and identity. The spec's own path goes to Windows in the form GetLongPath
 * gives, and nothing read from the disk is kept, so two queries in a row may see different states.
 * Failures are raised from the thread's last error, which must be read before another call can
 * change it. Parents, children and roots come from MakeRelated, which hands on the volume of this
 * spec.
 */
#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"

#include "base/DateTimeConversions.h"
#include "base/Encodings.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/FileSystem_FileChannel_Win32.h"
#include "filesystem/Windows/Win32Error.h"

using FileSystem_Win32::AutoHandle;
using FileSystem_Win32::GetAPI;

namespace FileSystem {
namespace {

// Windows grants a handle without read or write access for metadata, so size and identity can be
// had even where the contents may not be read.
constexpr DWORD NoAccess = 0;
constexpr DWORD NoSharing = 0;

struct AttributePair {
    std::uint32_t flag;
    DWORD win32;
};

// Serves both directions, GetAttributes and SetAttributes. Attributes without a row are left out
// when reading and kept when writing.
constexpr AttributePair AttributePairs[] = {{FileSpec_IF::Archive, FILE_ATTRIBUTE_ARCHIVE},
                                            {FileSpec_IF::Hidden, FILE_ATTRIBUTE_HIDDEN},
                                            {FileSpec_IF::ReadOnly, FILE_ATTRIBUTE_READONLY},
                                            {FileSpec_IF::System, FILE_ATTRIBUTE_SYSTEM}};

// ERROR_PATH_NOT_FOUND means that a folder on the way is missing, so the file is absent too. Other
// errors, such as a denied access, say nothing about that.
bool MeansAbsent(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

DateTime ToDateTime(const FILETIME& time) {
    return FileTimeToDateTime(Platform::FileTimeValue(time));
}

std::wstring Below(std::wstring folder, const FilePath& name) {
    if (!folder.ends_with(L'\\')) {
        folder += L'\\';
    }
    return folder + Utf8ToUtf16(name);
}

}  // namespace

// CREATE_NEW fails if the file exists, so no contents are ever overwritten.
void FileSpec_Win32::CreateEmptyFile() {
    OpenUnshared(NoAccess, CREATE_NEW);
}

void FileSpec_Win32::CreateFolder() {
    Check(GetAPI().CreateDirectoryW(GetLongPath().c_str(), nullptr));
}

// A path that does not exist counts as deleted. The read-only attribute is touched only after a
// first attempt has failed and the attribute is found set; a failure without it is raised as it
// came.
void FileSpec_Win32::Delete() {
    if (!FindAttributes() || TryToRemove()) {
        return;
    }
    // Saved because ReadAttributes makes a Win32 call of its own, which may replace the reason for
    // the failure.
    const DWORD error = GetLastError();
    const DWORD attributes = ReadAttributes();
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) {
        ThrowLastError(error);
    }
    Check(GetAPI().SetFileAttributesW(GetLongPath().c_str(), attributes & ~FILE_ATTRIBUTE_READONLY));
    Check(TryToRemove());
}

// On false the last error holds the reason, and the caller must read it next. RemoveDirectoryW
// removes only empty folders.
bool FileSpec_Win32::TryToRemove() const {
    const std::wstring path = GetLongPath();
    return IsFolder() ? GetAPI().RemoveDirectoryW(path.c_str()) : GetAPI().DeleteFileW(path.c_str());
}

void FileSpec_Win32::MoveTo(RefPointer<FileSpec_IF> destination) {
    Check(GetAPI().MoveFileW(GetLongPath().c_str(), Utf8ToUtf16(destination->GetPath()).c_str()));
}

RefPointer<FileChannel_IF> FileSpec_Win32::Open(std::uint32_t flags, RefPointer<FileSpec_IF> self) {
    return RefPointer<FileChannel_IF>(new FileChannel_Win32(GetLongPath(), flags, std::move(self)));
}

bool FileSpec_Win32::Exists() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return GetAPI().GetFileAttributesExW(GetLongPath().c_str(), GetFileExInfoStandard, &data);
}

// Junctions and mount points carry the same bit and count as well. The attributes are those of the
// link itself, not of its target.
bool FileSpec_Win32::IsLink() const {
    return (FindAttributes().value_or(0) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::uint32_t FileSpec_Win32::GetAttributes() const {
    const DWORD attributes = ReadAttributes();
    std::uint32_t flags = 0;
    for (const auto [flag, win32] : AttributePairs) {
        flags |= (attributes & win32) != 0 ? flag : 0;
    }
    return flags;
}

// Starts from the present attributes so that those without a row survive. With 0x821 (compressed,
// archive, read-only) and only Hidden asked for, the loop clears 0x20 and 0x1 and sets 0x2, which
// gives 0x802.
void FileSpec_Win32::SetAttributes(std::uint32_t flags) {
    DWORD attributes = ReadAttributes();
    for (const auto [flag, win32] : AttributePairs) {
        attributes = (flags & flag) != 0 ? attributes | win32 : attributes & ~win32;
    }
    Check(GetAPI().SetFileAttributesW(GetLongPath().c_str(), attributes));
}

// Works for files only: a folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS.
std::uint64_t FileSpec_Win32::GetSize() const {
    const AutoHandle file = OpenUnshared(NoAccess, OPEN_EXISTING);
    std::uint64_t size = 0;
    Check(GetAPI().GetFileSizeEx(file.Get(), &size));
    return size;
}

void FileSpec_Win32::SetSize(std::uint64_t size) {
    const AutoHandle file = OpenUnshared(GENERIC_WRITE, OPEN_EXISTING);
    std::uint64_t position = 0;
    Check(GetAPI().SetFilePointerEx(file.Get(), static_cast<std::int64_t>(size), &position, FILE_BEGIN));
    Check(SetEndOfFile(file.Get()));
}

DateTime FileSpec_Win32::GetAccessTime() const {
    return ToDateTime(ReadAttributeData().ftLastAccessTime);
}

DateTime FileSpec_Win32::GetCreationTime() const {
    return ToDateTime(ReadAttributeData().ftCreationTime);
}

DateTime FileSpec_Win32::GetModificationTime() const {
    return ToDateTime(ReadAttributeData().ftLastWriteTime);
}

void FileSpec_Win32::SetAccessTime(const DateTime& time) {
    SetTime(TimeKind::Access, time);
}

void FileSpec_Win32::SetCreationTime(const DateTime& time) {
    SetTime(TimeKind::Creation, time);
}

void FileSpec_Win32::SetModificationTime(const DateTime& time) {
    SetTime(TimeKind::Modification, time);
}

void FileSpec_Win32::SetTime(TimeKind kind, const DateTime& time) const {
    // Windows opens a folder only with the backup flag.
    const AutoHandle file = OpenUnshared(GENERIC_WRITE, OPEN_EXISTING, IsFolder() ? FILE_FLAG_BACKUP_SEMANTICS : 0);
    const std::uint64_t units = DateTimeToFileTime(time);
    // Zero is refused as a time that cannot be set. The file is opened first, so a missing file is
    // reported before a bad time.
    if (units == 0) {
        ThrowLastError(ERROR_INVALID_PARAMETER);
    }
    const FILETIME fileTime = Platform::MakeFileTime(units);
    // A null pointer tells SetFileTime to leave that time alone, so just the one asked for
    // changes.
    const auto timeFor = [&](TimeKind place) { return place == kind ? &fileTime : nullptr; };
    Check(SetFileTime(file.Get(), timeFor(TimeKind::Creation), timeFor(TimeKind::Access),
                      timeFor(TimeKind::Modification)));
}

// Compares volumes by object and then paths as text, without opening anything. Two links to one
// file are therefore different here; FindIdentity tells whether they lead to the same place.
bool FileSpec_Win32::Equals(RefPointer<FileSpec_IF> other) const {
    return other.Get() == this ||
           (other->GetVolume().Get() == m_volume.Get() && GetPortablePath().Equals(other->GetPortablePath(), true));
}

RefPointer<FileSpec_IF> FileSpec_Win32::GetChild(const FilePath& name) const {
    return MakeRelated(Below(m_path, name));
}

RefPointer<FileSpec_IF> FileSpec_Win32::GetParent() const {
    return IsRoot() ? nullptr : MakeRelated(m_path.substr(0, m_path.rfind(L'\\') + 1));
}

std::wstring FileSpec_Win32::GetFinalPath() const {
    const AutoHandle file(GetAPI().CreateFileW(GetLongPath().c_str(), NoAccess, NoSharing, nullptr, OPEN_EXISTING,
                                               FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        // Ends the climb: a missing root has no parent to ask, so its error is raised, as is any
        // error other than absence.
        Check(MeansAbsent(GetLastError()) && !IsRoot());
        return Below(RefPointer<FileSpec_Win32>(GetParent())->GetFinalPath(), GetName());
    }
    std::wstring path(FileSystem_Win32::MaxPathSize, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file.Get(), path.data(), FileSystem_Win32::MaxPathSize, 0);
    Check(length != 0);
    return path.substr(0, length);
}

std::optional<FileIdentity> FileSpec_Win32::FindIdentity() const {
    const AutoHandle file(GetAPI().CreateFileW(GetLongPath().c_str(), NoAccess, NoSharing, nullptr, OPEN_EXISTING,
                                               FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        // Only absence gives an empty result; a file that exists but cannot be opened raises its
        // error.
        Check(MeansAbsent(GetLastError()));
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    Check(GetFileInformationByHandle(file.Get(), &information));
    return FileIdentity{information.dwVolumeSerialNumber,
                        JoinHalves(information.nFileIndexHigh, information.nFileIndexLow)};
}

void FileSpec_Win32::ThrowLastError(DWORD error) const {
    ThrowWin32Error(error, GetPath());
}

void FileSpec_Win32::Check(bool succeeded) const {
    if (!succeeded) {
        // The last error is read as the argument, before ThrowLastError builds the path.
        ThrowLastError(GetLastError());
    }
}

// The path goes through the whole of Normalize, so a closing backslash is fine. Passing m_volume
// makes the new spec fail if its root now belongs to another volume.
RefPointer<FileSpec_IF> FileSpec_Win32::MakeRelated(const std::wstring& path) const {
    return RefPointer<FileSpec_IF>(CreateFileSpecImpl(FilePath(path), m_volume));
}

// Returns only a valid handle. As nothing is shared, callers should keep it no longer than the one
// operation.
AutoHandle FileSpec_Win32::OpenUnshared(DWORD access, DWORD disposition, DWORD flags) const {
    AutoHandle file(GetAPI().CreateFileW(GetLongPath().c_str(), access, NoSharing, nullptr, disposition,
                                         flags | FILE_ATTRIBUTE_NORMAL, nullptr));
    Check(file.Get() != INVALID_HANDLE_VALUE);
    return file;
}

WIN32_FILE_ATTRIBUTE_DATA FileSpec_Win32::ReadAttributeData() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    Check(GetAPI().GetFileAttributesExW(GetLongPath().c_str(), GetFileExInfoStandard, &data));
    return data;
}

std::optional<DWORD> FileSpec_Win32::FindAttributes() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetAPI().GetFileAttributesExW(GetLongPath().c_str(), GetFileExInfoStandard, &data)) {
        return data.dwFileAttributes;
    }
    Check(MeansAbsent(GetLastError()));
    return std::nullopt;
}

}  // namespace FileSystem
