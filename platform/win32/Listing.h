// The entries of a folder, one at a time. A listing belongs to one thread at a time.
#pragma once

#include "platform/win32/File.h"

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;  ///< only the directory and reparse-point attributes, which cost no look at the entry
    wchar_t cFileName[260];
};

/// The pattern is a folder followed by "*.*". A root lists neither "." nor "..", so an empty one is "file not found".
HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data);

/// The end of the listing is ERROR_NO_MORE_FILES. `data` is unchanged after any failure.
BOOL FindNextFileW(HANDLE listing, WIN32_FIND_DATAW* data);

BOOL FindClose(HANDLE listing);
