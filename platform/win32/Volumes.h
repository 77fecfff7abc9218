// What is known about a drive or share, given its root. Locking and dismounting act on the drive table alone.
#pragma once

#include "platform/win32/Drive.h"
#include "platform/win32/File.h"

inline constexpr DWORD FILE_READ_ONLY_VOLUME = 0x80000;

inline constexpr DWORD FSCTL_LOCK_VOLUME = 0x90018;
inline constexpr DWORD FSCTL_DISMOUNT_VOLUME = 0x90020;

BOOL GetVolumeInformationW(const wchar_t* root, wchar_t* label, DWORD labelSize, DWORD* serial,
                           DWORD* maxComponentLength, DWORD* flags, wchar_t* fileSystemName, DWORD fileSystemNameSize);

/// Any of the three counts may be null.
BOOL GetDiskFreeSpaceExW(const wchar_t* folder, std::uint64_t* available, std::uint64_t* total, std::uint64_t* free);

UINT GetDriveTypeW(const wchar_t* root);

/// Takes a handle to "\\.\X:" and one of the two codes above, which have no input or output.
BOOL DeviceIoControl(HANDLE handle, DWORD code, void* input, DWORD inputSize, void* output, DWORD outputSize,
                     DWORD* countReturned, OVERLAPPED* overlapped);
