/*
 * Turns an error number into a FileException in two independent steps: one builds the system
 * exception that becomes the cause, the other looks for a file-system text. Without such a text,
 * the cause itself supplies the wording.
 */
#include "filesystem/Windows/Win32Error.h"

#include "DrevanVelkor/FileException.h"
#include "DrevanVelkor/SystemException.h"
#include "filesystem/FileSystemTexts.h"

namespace {

// Matches the number exactly as given: 5 finds AccessDenied, while its HRESULT form 0x80070005
// reaches the default and gets null.
const DrevanText* FindText(DWORD error) {
    using namespace FileSystemTexts;
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return &FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return &PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return &AccessDenied;
    case ERROR_WRITE_PROTECT: return &VolumeLocked;
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_MEDIA_UNAVAILABLE:
    case ERROR_MEDIA_NOT_AVAILABLE: return &MediaNotFound;
    case ERROR_HANDLE_EOF: return &EndOfFile;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return &VolumeFull;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return &FileExists;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return &InvalidPath;
    case ERROR_DIR_NOT_EMPTY: return &FolderNotEmpty;
    case ERROR_UNRECOGNIZED_MEDIA:
    case ERROR_INVALID_MEDIA:
    case ERROR_DRIVE_MEDIA_MISMATCH:
    case ERROR_MEDIA_INCOMPATIBLE: return &InvalidMedia;
    default: return nullptr;
    }
}

RefPointer<DrevanException> MakeCause(DWORD error) {
    // The top bit tells the two kinds apart: 0x80070005 is negative as an HRESULT and counts as
    // failed, whereas 5 is positive and is taken as a Win32 number.
    if (const auto result = static_cast<HRESULT>(error); FAILED(result)) {
        return RefPointer<DrevanException>(new SystemException::HRESULT(result));
    }
    return RefPointer<DrevanException>(new SystemException::Win32(error));
}

}  // namespace

void FileSystem::ThrowWin32Error(DWORD error, const FilePath& path) {
    const RefPointer<DrevanException> cause = MakeCause(error);
    if (const DrevanText* const text = FindText(error)) {
        throw FileException(*text, path, cause);
    }
    throw FileException(*cause, path, cause);
}
