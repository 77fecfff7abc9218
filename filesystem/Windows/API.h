// The table of Win32 calls, which exists while the file system is started.
#pragma once

#include "platform/win32/CopyFile.h"
#include "platform/win32/Entries.h"
#include "platform/win32/File.h"
#include "platform/win32/FileAttributes.h"
#include "platform/win32/Listing.h"
#include "platform/win32/Places.h"
#include "platform/win32/Volumes.h"

namespace FileSystem_Win32 {

/// The units in a buffer that holds any path.
inline constexpr DWORD MaxPathSize = 0x8000;

/// The one way by which the file system passes a path to the system. It has no state, and fails as Win32 does. The two
/// operations that end in "Ex" leave their result untouched when they fail.
class API final {
public:
    virtual BOOL CopyFileExW(const wchar_t* existingPath, const wchar_t* newPath, LPPROGRESS_ROUTINE routine,
                             void* context, BOOL* cancel, DWORD flags);
    virtual BOOL CreateDirectoryW(const wchar_t* path, SECURITY_ATTRIBUTES* security);
    virtual HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                               DWORD disposition, DWORD flags, HANDLE templateFile);
    virtual BOOL DeleteFileW(const wchar_t* path);
    virtual HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data);
    virtual BOOL FindNextFileW(HANDLE listing, WIN32_FIND_DATAW* data);
    virtual DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer);
    virtual BOOL GetDiskFreeSpaceExW(const wchar_t* folder, std::uint64_t* available, std::uint64_t* total,
                                     std::uint64_t* free);
    virtual UINT GetDriveTypeW(const wchar_t* root);
    virtual BOOL GetFileAttributesExW(const wchar_t* path, GET_FILEEX_INFO_LEVELS level,
                                      WIN32_FILE_ATTRIBUTE_DATA* data);
    virtual BOOL GetFileSizeEx(HANDLE file, std::uint64_t* size);
    virtual DWORD GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* buffer, wchar_t** filePart);
    virtual DWORD GetTempPathW(DWORD size, wchar_t* buffer);
    virtual BOOL GetVolumeInformationW(const wchar_t* root, wchar_t* label, DWORD labelSize, DWORD* serial,
                                       DWORD* maxComponentLength, DWORD* flags, wchar_t* fileSystemName,
                                       DWORD fileSystemNameSize);
    virtual BOOL MoveFileW(const wchar_t* existingPath, const wchar_t* newPath);
    virtual BOOL RemoveDirectoryW(const wchar_t* path);
    virtual BOOL SetCurrentDirectoryW(const wchar_t* path);
    virtual BOOL SetFileAttributesW(const wchar_t* path, DWORD attributes);
    virtual BOOL SetFilePointerEx(HANDLE file, std::int64_t distance, std::uint64_t* position, DWORD method);

    BOOL CreateDirectoryExW(const wchar_t* templatePath, const wchar_t* path, SECURITY_ATTRIBUTES* security);
};

/// Keeps a table that exists.
void CreateAPI();
void DeleteAPI();

/// Throws the internal error while there is no table.
API& GetAPI();

}  // namespace FileSystem_Win32
