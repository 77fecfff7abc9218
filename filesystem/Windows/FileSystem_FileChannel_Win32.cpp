/*
 * Reads, writes, positions and resizes one open file through a single Win32 handle, whose file
 * position all these calls share. The flags given at construction are kept, and decide access and
 * sharing at once and flushing and the stream mode later. Win32 failures are raised under the path
 * of the owner spec, which the channel keeps for its whole life. Close and Detach both give the
 * handle up, after which IsOpen is the test for whether the channel can still be used.
 */
#include "filesystem/Windows/FileSystem_FileChannel_Win32.h"

#include <cerrno>

#include "DrevanVelkor/SystemException.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/Win32Error.h"
#include "platform/win32/HandleStream.h"

using FileSystem_Win32::AutoHandle;
using FileSystem_Win32::GetAPI;

namespace FileSystem {
namespace {

constexpr const char* Source = R"(.\Windows\FileSystem_FileChannel_Win32)";
constexpr int BadFlagsLine = 31;
constexpr int NothingToDetachLine = 153;
constexpr int ShortWriteLine = 216;

}  // namespace

FileChannel_Win32::FileChannel_Win32(const std::wstring& nativePath, std::uint32_t flags, RefPointer<FileSpec_IF> owner)
    : m_flags(flags), m_owner(std::move(owner)) {
    // HasFlag is true if any bit of its mask is set, so the first test refuses flags with neither
    // reading nor writing. This comes before the open, so that bad flags cannot create a file.
    if (!HasFlag(OpenRead | OpenWrite) || (HasFlag(OpenTruncate) && !HasFlag(OpenWrite))) {
        throw DrevanException(Source, BadFlagsLine);
    }
    m_handle = AutoHandle(GetAPI().CreateFileW(nativePath.c_str(), GetAccess(), GetSharing(), nullptr,
                                               HasFlag(OpenAlways) ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                               nullptr));
    Check(m_handle.Get() != INVALID_HANDLE_VALUE);
    // Truncating through the open handle works alike for an existing file and for one that
    // OPEN_ALWAYS has just made.
    if (HasFlag(OpenTruncate)) {
        Check(SetFilePointer(m_handle.Get(), 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER);
        Check(SetEndOfFile(m_handle.Get()));
    }
}

void FileChannel_Win32::Close() {
    // If this fails, the exception leaves the handle in place and IsOpen stays true. After success
    // it must be detached, or it could be closed twice.
    Check(CloseHandle(m_handle.Get()));
    m_handle.Detach();
}

void FileChannel_Win32::Flush() {
    // FlushFileBuffers needs write access, so a channel opened for reading returns without an
    // error.
    if (HasFlag(OpenWrite)) {
        Check(FlushFileBuffers(m_handle.Get()));
    }
}

std::uint64_t FileChannel_Win32::GetSize() const {
    std::uint64_t size = 0;
    Check(GetAPI().GetFileSizeEx(m_handle.Get(), &size));
    return size;
}

std::uint64_t FileChannel_Win32::GetPosition() const {
    std::uint64_t position = 0;
    Check(GetAPI().SetFilePointerEx(m_handle.Get(), 0, &position, FILE_CURRENT));
    return position;
}

// Goes on until the count is reached or a read gives 0 bytes, the end of the file. With 6 bytes
// left and a count of 10, it returns normally with 6 in countRead, so callers must look there.
void FileChannel_Win32::Read(void* buffer, std::uint32_t count, std::uint32_t* countRead) {
    for (*countRead = 0; *countRead < count;) {
        DWORD part = 0;
        Check(ReadFile(m_handle.Get(), static_cast<BYTE*>(buffer) + *countRead, count - *countRead, &part, nullptr));
        if (part == 0) {
            return;
        }
        *countRead += part;
    }
}

std::FILE* FileChannel_Win32::Detach() {
    if (!IsOpen()) {
        throw DrevanException(Source, NothingToDetachLine);
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(m_handle.Get()), 0);
    std::FILE* const stream = descriptor != -1 ? _fdopen(descriptor, GetStreamMode()) : nullptr;
    if (stream == nullptr) {
        // Copied at once, before building the exception can change errno.
        const int number = errno;
        throw SystemException::Errno(number);
    }
    // The stream now owns the handle, and fclose will close it. Until this point a failure leaves
    // the channel open.
    m_handle.Detach();
    return stream;
}

// SetEndOfFile cuts or extends at the file position, so the position is moved and put back: at 40
// with a new size of 100, it goes to 100 and returns to 40. The lock keeps two resizes from mixing
// up their saved positions.
void FileChannel_Win32::SetSize(std::uint64_t size) {
    const DrevanAutoCriticalSection lock(&m_resizeLock);
    const std::uint64_t position = GetPosition();
    Seek(size);
    // Saved here because the Seek that follows may overwrite the last error.
    const DWORD error = SetEndOfFile(m_handle.Get()) ? ERROR_SUCCESS : GetLastError();
    // Also after a failure, or the next write would land at the size that was asked for.
    Seek(position);
    if (error != ERROR_SUCCESS) {
        ThrowWin32Error(error, m_owner->GetPath());
    }
}

void FileChannel_Win32::Seek(std::uint64_t position) {
    std::uint64_t reached = 0;
    Check(GetAPI().SetFilePointerEx(m_handle.Get(), static_cast<std::int64_t>(position), &reached, FILE_BEGIN));
}

void FileChannel_Win32::Write(const void* bytes, std::uint32_t count) {
    if (count == 0) {
        return;
    }
    DWORD countWritten = 0;
    Check(WriteFile(m_handle.Get(), bytes, count, &countWritten, nullptr));
    // WriteFile can succeed with fewer bytes than asked, and there is then no last error to
    // report.
    if (countWritten < count) {
        throw DrevanException(Source, ShortWriteLine);
    }
}

DWORD FileChannel_Win32::GetAccess() const {
    return (HasFlag(OpenRead) ? GENERIC_READ : 0) | (HasFlag(OpenWrite) ? GENERIC_WRITE : 0);
}

// Reading with no sharing flag still lets others read; writing with none shuts everyone else out.
// Once any sharing flag is given, only the named kinds apply, so OpenRead with OpenShareWrite does
// not share reading.
DWORD FileChannel_Win32::GetSharing() const {
    if (!HasFlag(OpenShareRead | OpenShareWrite | OpenWrite)) {
        return FILE_SHARE_READ;
    }
    return (HasFlag(OpenShareRead) ? FILE_SHARE_READ : 0) | (HasFlag(OpenShareWrite) ? FILE_SHARE_WRITE : 0);
}

const char* FileChannel_Win32::GetStreamMode() const {
    if (!HasFlag(OpenWrite)) {
        return "rb";
    }
    return HasFlag(OpenRead) ? "rb+" : "wb";
}

void FileChannel_Win32::Check(bool succeeded) const {
    if (!succeeded) {
        const DWORD error = GetLastError();
        ThrowWin32Error(error, m_owner->GetPath());
    }
}

}  // namespace FileSystem
