/*
 * Lists a folder through readdir. FindFirstFileW opens a Listing and reads its first entry,
 * FindNextFileW reads one more, and FindClose deletes it. The handle is the Listing's own address
 * and is not in the handle table, so CloseHandle does not know it.
 */
#include "platform/win32/Listing.h"

#include <dirent.h>
#include <fcntl.h>

#include <memory>

#include "platform/win32/FileAttributes.h"
#include "platform/win32/NameSpelling.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

namespace {

constexpr std::wstring_view AllEntries = L"*.*";

class Listing {
public:
    Listing() = default;
    // A copy would close the same folder twice.
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    ~Listing() {
        if (m_folder != nullptr) {
            closedir(m_folder);
        }
    }

    DWORD Open(const std::string& path) {
        m_isRoot = IsDriveRoot(path);
        m_folder = opendir(path.c_str());
        if (m_folder == nullptr) {
            // The path names a folder here, so a missing one is reported as a path that was not
            // found.
            return errno == ENOENT ? ERROR_PATH_NOT_FOUND : LastNativeError();
        }
        return ERROR_SUCCESS;
    }

    DWORD Read(WIN32_FIND_DATAW& data) {
        for (;;) {
            // readdir returns null both at the end and on an error. Only errno tells them apart,
            // so it must be cleared before each call.
            errno = 0;
            const dirent* const entry = readdir(m_folder);
            if (entry == nullptr) {
                return errno == 0 ? ERROR_NO_MORE_FILES : LastNativeError();
            }
            const std::string_view name = entry->d_name;
            if (!m_isRoot || (name != "." && name != "..")) {
                return Describe(*entry, data);
            }
        }
    }

private:
    DWORD Describe(const dirent& entry, WIN32_FIND_DATAW& data) const {
        struct stat status {};
        // The entry's type usually gives the mode without a look at the file: DT_DIR, 4, becomes
        // 0040000. An unknown type becomes 0, and then fstatat has to supply the mode, without
        // following a link.
        status.st_mode = DTTOIF(entry.d_type);
        if (entry.d_type == DT_UNKNOWN && fstatat(dirfd(m_folder), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return LastNativeError();
        }
        if (!CopyText(SpellName(entry.d_name), data.cFileName, std::size(data.cFileName))) {
            return ERROR_FILENAME_EXCED_RANGE;
        }
        // A regular file gets 0 here, not FILE_ATTRIBUTE_NORMAL as from GetFileAttributesExW.
        data.dwFileAttributes = KindAttributes(dirfd(m_folder), entry.d_name, status.st_mode);
        return ERROR_SUCCESS;
    }

    DIR* m_folder = nullptr;
    bool m_isRoot = false;
};

}  // namespace

HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
    const std::wstring_view text = pattern;
    if (!text.ends_with(AllEntries)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::unique_ptr<Listing> listing;
    // Cuts off the three characters of the pattern, so that "C:\Temp\*.*" opens "C:\Temp\".
    const BOOL found = PathCall(text.substr(0, text.size() - AllEntries.size()), [&](const std::string& folder) {
        listing = std::make_unique<Listing>();
        DWORD error = listing->Open(folder);
        error = error != ERROR_SUCCESS ? error : listing->Read(*data);
        return error == ERROR_NO_MORE_FILES ? ERROR_FILE_NOT_FOUND : error;
    });
    // Ownership passes to the caller only on success. Otherwise the unique_ptr closes whatever was
    // opened.
    return found ? listing.release() : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE listing, WIN32_FIND_DATAW* data) {
    return SystemCall([&] { return static_cast<Listing*>(listing)->Read(*data); });
}

BOOL FindClose(HANDLE listing) {
    delete static_cast<Listing*>(listing);
    return TRUE;
}
