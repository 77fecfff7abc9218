// Open files: making a handle, and all that is done through one.
#pragma once

#include "platform/win32/Errors.h"
#include "platform/win32/SystemTime.h"

struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(std::intptr_t{-1});

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;

/// Lets a folder be opened.
inline constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;

/// Each is also a possible low half of a true answer; the last error is 0 then.
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

/// Follows a symbolic link. Sharing modes hold among the handles of this process.
HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security, DWORD disposition,
                   DWORD flags, HANDLE templateFile);

/// The handle is gone even after a failure, which reports data that could not be written.
BOOL CloseHandle(HANDLE handle);

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* countRead, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE handle, const void* bytes, DWORD count, DWORD* countWritten, OVERLAPPED* overlapped);
BOOL FlushFileBuffers(HANDLE handle);

DWORD GetFileSize(HANDLE handle, DWORD* sizeHigh);
DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method);
BOOL SetEndOfFile(HANDLE handle);

/// A null time is left as it is.
BOOL SetFileTime(HANDLE handle, const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite);

/// Only what tells files apart: no other file on the volume has this index while the file exists. The volume is
/// numbered by the device that holds the file, whichever drive the file was opened through.
struct BY_HANDLE_FILE_INFORMATION {
    DWORD dwVolumeSerialNumber;
    DWORD nFileIndexHigh;
    DWORD nFileIndexLow;
};

BOOL GetFileInformationByHandle(HANDLE handle, BY_HANDLE_FILE_INFORMATION* information);

/// The long path of the open file with every link resolved. It is always on C:, so that a file has one final path
/// through whichever drive it was reached.
DWORD GetFinalPathNameByHandleW(HANDLE handle, wchar_t* buffer, DWORD size, DWORD flags);
