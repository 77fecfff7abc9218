// Win32 error numbers and HRESULTs, the thread's last error, and the one mapping from errno.
#pragma once

#include "platform/win32/Types.h"

// Zero is the only number for success, which lets callers write `if (const DWORD error = ...)` and
// return at once.
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_INVALID_DRIVE = 15;
inline constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_WRITE_PROTECT = 19;
inline constexpr DWORD ERROR_NOT_READY = 21;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_HANDLE_EOF = 38;
inline constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_BAD_NETPATH = 53;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
// A full disk has a second number, ERROR_HANDLE_DISK_FULL, so a test for one misses the other.
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
inline constexpr DWORD ERROR_BAD_PATHNAME = 161;
// Not the same number as ERROR_FILE_EXISTS. Code that asks whether a name is taken may have to
// compare with both.
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr DWORD ERROR_FILE_TOO_LARGE = 223;
inline constexpr DWORD ERROR_MORE_DATA = 234;
inline constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr DWORD ERROR_NO_MEDIA_IN_DRIVE = 1112;
inline constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
inline constexpr DWORD ERROR_IO_DEVICE = 1117;
inline constexpr DWORD ERROR_REQUEST_ABORTED = 1235;
inline constexpr DWORD ERROR_UNRECOGNIZED_MEDIA = 1785;
inline constexpr DWORD ERROR_CANT_RESOLVE_FILENAME = 1921;
inline constexpr DWORD ERROR_INVALID_MEDIA = 4300;
inline constexpr DWORD ERROR_DRIVE_MEDIA_MISMATCH = 4303;
inline constexpr DWORD ERROR_MEDIA_UNAVAILABLE = 4308;
inline constexpr DWORD ERROR_MEDIA_INCOMPATIBLE = 4315;
inline constexpr DWORD ERROR_MEDIA_NOT_AVAILABLE = 4318;

inline constexpr HRESULT S_OK = 0;
// Positive, so it counts as success. Compare with S_OK where the difference matters.
inline constexpr HRESULT S_FALSE = 1;
// The literal is too large for a signed 32-bit number. The cast turns its top bit into the sign,
// which is what FAILED tests.
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106);
inline constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr auto DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);
inline constexpr auto REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr auto CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
inline constexpr auto CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);
// The same value as HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), since 5 is the low half.
inline constexpr auto E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
// The low half is 14, not ERROR_NOT_ENOUGH_MEMORY. That error number converts to 0x80070008 and
// does not compare equal to this.
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
// The low half 0x57 is 87, so ERROR_INVALID_PARAMETER converts to exactly this value.
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// The XML engine's codes: a resource that cannot be fetched, and a document that cannot be accepted.
inline constexpr auto INET_E_RESOURCE_NOT_FOUND = static_cast<HRESULT>(0x800C0005);
inline constexpr auto INET_E_OBJECT_NOT_FOUND = static_cast<HRESULT>(0x800C0006);
inline constexpr auto INET_E_UNKNOWN_PROTOCOL = static_cast<HRESULT>(0x800C000D);
// These begin with 0xC and not 0x8, but the top bit is set all the same, so FAILED holds for them
// too.
inline constexpr auto XML_E_NOT_VALID = static_cast<HRESULT>(0xC00CE201);
inline constexpr auto XML_E_NO_SCHEMA_FOR_ROOT = static_cast<HRESULT>(0xC00CE224);
inline constexpr auto XML_E_NOT_WELL_FORMED = static_cast<HRESULT>(0xC00CE501);
inline constexpr auto XML_E_DTD_PROHIBITED = static_cast<HRESULT>(0xC00CE584);
inline constexpr auto XML_E_LIMIT_EXCEEDED = static_cast<HRESULT>(0xC00CE586);

constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

// The exact opposite of FAILED: zero and positive values, S_FALSE among them, are successes.
constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}

constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
    // Zero needs its own case, or success would become the failing 0x80070000. Otherwise the low
    // 16 bits go under the Win32 prefix: ERROR_ALREADY_EXISTS, 183 or 0xB7, gives 0x800700B7. A
    // value that is an HRESULT already would be damaged, E_FAIL turning into 0x80074005, so use
    // ToResult where either may arrive.
    return error == ERROR_SUCCESS ? S_OK : static_cast<HRESULT>(0x80070000 | (error & 0xFFFF));
}

DWORD GetLastError();
void SetLastError(DWORD error);

namespace Platform {

DWORD ErrorFromErrno(int number);

/// The HRESULT for an error number, or for a value that is a failing HRESULT already.
constexpr HRESULT ToResult(DWORD error) {
    // The sign tells the two kinds apart. ERROR_ACCESS_DENIED is positive and becomes 0x80070005,
    // E_FAIL is negative and passes unchanged, and 0 gives S_OK. A successful HRESULT other than 0
    // must not come here: S_FALSE would be read as error number 1 and become 0x80070001.
    const auto result = static_cast<HRESULT>(error);
    return FAILED(result) ? result : HRESULT_FROM_WIN32(error);
}

}  // namespace Platform
