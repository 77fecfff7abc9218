#include "filesystem/Windows/API.h"

#include <memory>

#include "DrevanVelkor/DrevanException.h"

namespace FileSystem_Win32 {
namespace {

constexpr const char* Source = R"(.\Windows\API)";
constexpr int NotStartedLine = 1;

std::unique_ptr<API> api;

/// A low half of all ones is a failure only when the last error says so.
BOOL JoinResult(DWORD high, DWORD low, DWORD failureMark, std::uint64_t* result) {
    if (low == failureMark && GetLastError() != ERROR_SUCCESS) {
        return FALSE;
    }
    *result = JoinHalves(high, low);
    return TRUE;
}

}  // namespace

void CreateAPI() {
    if (!api) {
        api = std::make_unique<API>();
    }
}

void DeleteAPI() {
    api.reset();
}

API& GetAPI() {
    if (!api) {
        throw DrevanException(Source, NotStartedLine);
    }
    return *api;
}

BOOL API::CopyFileExW(const wchar_t* existingPath, const wchar_t* newPath, LPPROGRESS_ROUTINE routine, void* context,
                      BOOL* cancel, DWORD flags) {
    return ::CopyFileExW(existingPath, newPath, routine, context, cancel, flags);
}

BOOL API::CreateDirectoryW(const wchar_t* path, SECURITY_ATTRIBUTES* security) {
    return ::CreateDirectoryW(path, security);
}

BOOL API::CreateDirectoryExW(const wchar_t* templatePath, const wchar_t* path, SECURITY_ATTRIBUTES* security) {
    return ::CreateDirectoryExW(templatePath, path, security);
}

HANDLE API::CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                        DWORD disposition, DWORD flags, HANDLE templateFile) {
    return ::CreateFileW(path, access, sharing, security, disposition, flags, templateFile);
}

BOOL API::DeleteFileW(const wchar_t* path) {
    return ::DeleteFileW(path);
}

HANDLE API::FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
    return ::FindFirstFileW(pattern, data);
}

BOOL API::FindNextFileW(HANDLE listing, WIN32_FIND_DATAW* data) {
    return ::FindNextFileW(listing, data);
}

DWORD API::GetCurrentDirectoryW(DWORD size, wchar_t* buffer) {
    return ::GetCurrentDirectoryW(size, buffer);
}

BOOL API::GetDiskFreeSpaceExW(const wchar_t* folder, std::uint64_t* available, std::uint64_t* total,
                              std::uint64_t* free) {
    return ::GetDiskFreeSpaceExW(folder, available, total, free);
}

UINT API::GetDriveTypeW(const wchar_t* root) {
    return ::GetDriveTypeW(root);
}

BOOL API::GetFileAttributesExW(const wchar_t* path, GET_FILEEX_INFO_LEVELS level, WIN32_FILE_ATTRIBUTE_DATA* data) {
    return ::GetFileAttributesExW(path, level, data);
}

BOOL API::GetFileSizeEx(HANDLE file, std::uint64_t* size) {
    DWORD high = 0;
    const DWORD low = GetFileSize(file, &high);
    return JoinResult(high, low, INVALID_FILE_SIZE, size);
}

DWORD API::GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* buffer, wchar_t** filePart) {
    return ::GetFullPathNameW(path, size, buffer, filePart);
}

DWORD API::GetTempPathW(DWORD size, wchar_t* buffer) {
    return ::GetTempPathW(size, buffer);
}

BOOL API::GetVolumeInformationW(const wchar_t* root, wchar_t* label, DWORD labelSize, DWORD* serial,
                                DWORD* maxComponentLength, DWORD* flags, wchar_t* fileSystemName,
                                DWORD fileSystemNameSize) {
    return ::GetVolumeInformationW(root, label, labelSize, serial, maxComponentLength, flags, fileSystemName,
                                   fileSystemNameSize);
}

BOOL API::MoveFileW(const wchar_t* existingPath, const wchar_t* newPath) {
    return ::MoveFileW(existingPath, newPath);
}

BOOL API::RemoveDirectoryW(const wchar_t* path) {
    return ::RemoveDirectoryW(path);
}

BOOL API::SetCurrentDirectoryW(const wchar_t* path) {
    return ::SetCurrentDirectoryW(path);
}

BOOL API::SetFileAttributesW(const wchar_t* path, DWORD attributes) {
    return ::SetFileAttributesW(path, attributes);
}

BOOL API::SetFilePointerEx(HANDLE file, std::int64_t distance, std::uint64_t* position, DWORD method) {
    auto high = static_cast<LONG>(HighHalf(distance));
    const DWORD low = SetFilePointer(file, static_cast<LONG>(LowHalf(distance)), &high, method);
    return JoinResult(high, low, INVALID_SET_FILE_POINTER, position);
}

}  // namespace FileSystem_Win32
