/*
 * Carries out Win32 calls on open files with POSIX calls on a descriptor. CreateFileW puts an open
 * file into the handle table and CloseHandle takes it out. In between, the calls other than
 * GetFinalPathNameByHandleW go through HandleCall, which finds the file, checks the access it was
 * opened with and runs a lambda on it. The lambda answers with an error number, from which the
 * caller gets a BOOL or a sentinel value.
 */
#include "platform/win32/File.h"

#include <unistd.h>

#include "platform/win32/HandleTable.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/NativeTime.h"
#include "platform/win32/StoredValues.h"

using namespace Platform;

namespace {

constexpr DWORD NoAccess = 0;

DWORD ErrorUnless(bool succeeded) {
    return succeeded ? ERROR_SUCCESS : LastNativeError();
}

int NumberOf(const OpenFile& file) {
    return file.GetDescriptor().Get();
}

// UTIME_OMIT in the nanoseconds makes futimens leave that time alone.
timespec ToNativeTimeOrOmit(const FILETIME* time) {
    return time != nullptr ? ToNativeTime(*time) : timespec{0, UTIME_OMIT};
}

}  // namespace

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* /*security*/,
                   DWORD disposition, DWORD flags, HANDLE /*templateFile*/) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    SystemCall([&] {
        auto file = std::make_shared<OpenFile>();
        const DWORD error = file->Open(path, {access, sharing, disposition, (flags & FILE_FLAG_BACKUP_SEMANTICS) != 0});
        if (error == ERROR_SUCCESS) {
            handle = AddHandle(std::move(file));
        }
        return error;
    });
    return handle;
}

BOOL CloseHandle(HANDLE handle) {
    // The handle leaves the table before the descriptor is closed, so no later lookup can find a
    // closing file, and a second CloseHandle gets ERROR_INVALID_HANDLE.
    const std::shared_ptr<OpenFile> file = RemoveHandle(handle);
    return SystemCall([&] { return file ? file->Close() : ERROR_INVALID_HANDLE; });
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* countRead, OVERLAPPED* /*overlapped*/) {
    *countRead = 0;
    return HandleCall(handle, GENERIC_READ, [&](const OpenFile& file) {
        // A result of 0 counts as success with nothing read, as at the end of the file.
        const ssize_t result = ReadSome(NumberOf(file), buffer, count);
        *countRead = result > 0 ? static_cast<DWORD>(result) : 0;
        return ErrorUnless(result >= 0);
    });
}

// Reports all or nothing: countWritten is the whole count or 0, and after a failure it does not
// tell how far WriteAll got.
BOOL WriteFile(HANDLE handle, const void* bytes, DWORD count, DWORD* countWritten, OVERLAPPED* /*overlapped*/) {
    const BOOL succeeded = HandleCall(handle, GENERIC_WRITE, [&](const OpenFile& file) {
        return ErrorUnless(WriteAll(NumberOf(file), bytes, count));
    });
    *countWritten = succeeded ? count : 0;
    return succeeded;
}

BOOL FlushFileBuffers(HANDLE handle) {
    return HandleCall(handle, GENERIC_WRITE,
                      [](const OpenFile& file) { return ErrorUnless(TEMP_FAILURE_RETRY(fsync(NumberOf(file))) == 0); });
}

// A size of 5 GiB, 0x140000000, puts 1 in sizeHigh and returns 0x40000000. After a failure
// sizeHigh is not written.
DWORD GetFileSize(HANDLE handle, DWORD* sizeHigh) {
    struct stat status {};
    if (!HandleCall(handle, NoAccess,
                    [&](const OpenFile& file) { return ErrorUnless(fstat(NumberOf(file), &status) == 0); })) {
        return INVALID_FILE_SIZE;
    }
    *sizeHigh = HighHalf(status.st_size);
    return LowHalf(status.st_size);
}

BOOL GetFileInformationByHandle(HANDLE handle, BY_HANDLE_FILE_INFORMATION* information) {
    struct stat status {};
    if (!HandleCall(handle, NoAccess,
                    [&](const OpenFile& file) { return ErrorUnless(fstat(NumberOf(file), &status) == 0); })) {
        return FALSE;
    }
    const auto device = static_cast<std::uint64_t>(status.st_dev);
    // Folds a 64-bit device number into 32 bits: 0x100000803 becomes 0x803 ^ 0x1 = 0x802.
    information->dwVolumeSerialNumber = LowHalf(device) ^ HighHalf(device);
    information->nFileIndexHigh = HighHalf(status.st_ino);
    information->nFileIndexLow = LowHalf(status.st_ino);
    return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method) {
    // Holds the distance going in and the new offset coming out. With distanceHigh the two halves
    // form one 64-bit distance, so a high half of 1 and a low half of 0 mean 4 GiB.
    off_t position = distanceHigh != nullptr ? static_cast<off_t>(JoinHalves(*distanceHigh, distance)) : distance;
    if (!HandleCall(handle, NoAccess, [&](const OpenFile& file) {
            position = lseek(NumberOf(file), position, method == FILE_CURRENT ? SEEK_CUR : SEEK_SET);
            return ErrorUnless(position >= 0);
        })) {
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh != nullptr) {
        *distanceHigh = static_cast<LONG>(HighHalf(position));
    }
    return LowHalf(position);
}

BOOL SetEndOfFile(HANDLE handle) {
    return HandleCall(handle, GENERIC_WRITE, [](const OpenFile& file) {
        const off_t position = lseek(NumberOf(file), 0, SEEK_CUR);
        // The && keeps a failed lseek from passing -1 on as a length. A position beyond the end
        // makes the file grow, with zeros in the gap.
        return ErrorUnless(position >= 0 && TEMP_FAILURE_RETRY(ftruncate(NumberOf(file), position)) == 0);
    });
}

BOOL SetFileTime(HANDLE handle, const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite) {
    return HandleCall(handle, GENERIC_WRITE, [&](const OpenFile& file) {
        // futimens expects the access time first and the modification time second.
        const timespec times[] = {ToNativeTimeOrOmit(lastAccess), ToNativeTimeOrOmit(lastWrite)};
        if (futimens(NumberOf(file), times) != 0) {
            return LastNativeError();
        }
        // POSIX has no call that sets a creation time, so it is stored as a value that
        // GetFileAttributesExW loads. If that fails, the other two times have already been
        // changed.
        return creation != nullptr
                   ? StoreValue(PathOf(file.GetDescriptor()), StoredCreationTime, FileTimeValue(*creation))
                   : ERROR_SUCCESS;
    });
}

DWORD GetFinalPathNameByHandleW(HANDLE handle, wchar_t* buffer, DWORD size, DWORD /*flags*/) {
    return TextCall(buffer, size, [&](std::wstring& text) {
        const std::shared_ptr<OpenFile> file = FindHandle(handle);
        if (!file) {
            return ERROR_INVALID_HANDLE;
        }
        std::string path;
        const DWORD error = ResolveLinks(PathOf(file->GetDescriptor()), path);
        text = LR"(\\?\)" + ToWin32Path(NativeDriveName, path);
        return error;
    });
}
