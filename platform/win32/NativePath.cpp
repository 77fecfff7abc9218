/*
 * Converts paths between Win32 and native form and makes Win32 paths absolute. ParsePath splits
 * the text, MakeAbsolute adds the drive and the current folder where they are lacking, and the
 * names are then joined in the form wanted. Parsed names are views, so both the input text and the
 * `currentFolder` string must outlive the ParsedPath.
 */
#include "platform/win32/NativePath.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/win32/DriveTable.h"
#include "platform/win32/NameSpelling.h"
#include "platform/win32/PathSyntax.h"

namespace Platform {
namespace {

/// Gives a path its drive and its root, and folds its dots. Names that it gains are views into `currentFolder`.
DWORD MakeAbsolute(ParsedPath& path, std::wstring& currentFolder) {
    if (!path.isRooted) {
        char native[PATH_MAX];
        if (getcwd(native, sizeof native) == nullptr) {
            return ErrorFromErrno(errno);
        }
        currentFolder = ToWin32Path(native);
        const ParsedPath current = ParsePath(currentFolder);
        // "X:name" is relative to the current folder when that lies on X:, and to the root of X: otherwise.
        if (path.drive.empty() || FindDrive(path.drive) == FindDrive(current.drive)) {
            path.drive = current.drive;
            // The current names go in front and the dots are folded afterwards: in X:\a\b, "..\c"
            // first gives a, b, .., c and then a, c.
            path.names.insert(path.names.begin(), current.names.begin(), current.names.end());
        }
    }
    if (path.drive.empty()) {
        path.drive = NativeDriveName;
    }
    path.isRooted = true;
    FoldDots(path.names);
    return ERROR_SUCCESS;
}

DWORD AppendNames(const ParsedPath& path, std::string& nativePath) {
    for (const std::wstring_view name : path.names) {
        // Only a relative path without a drive starts without a slash: "a\b" gives "a/b", while
        // "\a" gives "/a".
        if (path.isRooted || !nativePath.empty()) {
            nativePath += '/';
        }
        if (!AppendSpelledName(name, nativePath)) {
            return ERROR_INVALID_NAME;
        }
    }
    // The root has no name to bring its slash along. IsDriveRoot relies on this final slash.
    if (path.isRooted && path.names.empty()) {
        nativePath += '/';
    }
    return nativePath.empty() ? ERROR_PATH_NOT_FOUND : ERROR_SUCCESS;
}

}  // namespace

DWORD ToNativePath(std::wstring_view win32Path, std::string& nativePath) {
    ParsedPath path = ParsePath(win32Path);
    // To this system "//tmp/a" is "/tmp/a", so it is a share only when there is such a share.
    if (win32Path.starts_with(L"//") && FindDrive(path.drive) == nullptr) {
        // Keeps the last slash of the run: for "//tmp/a" the count is 2, and "/tmp/a" is parsed
        // again as a rooted path. When there is nothing but slashes the search finds no end, and
        // the size stands in for it.
        const std::size_t slashes = std::min(win32Path.find_first_not_of(L'/'), win32Path.size());
        path = ParsePath(win32Path.substr(slashes - 1));
    }
    nativePath.clear();
    std::wstring currentFolder;
    if (!path.drive.empty()) {
        MountedDrive* drive = nullptr;
        if (const DWORD error = FindReadyDrive(path.drive, drive)) {
            return error;
        }
        if (const DWORD error = MakeAbsolute(path, currentFolder)) {
            return error;
        }
        nativePath.reserve(drive->folder.size() + win32Path.size());
        nativePath += drive->folder;
    }
    return AppendNames(path, nativePath);
}

std::wstring ToWin32Path(std::string_view nativePath) {
    const std::wstring_view drive = TakeDrive(nativePath);
    return ToWin32Path(drive, nativePath);
}

std::wstring ToWin32Path(std::wstring_view drive, std::string_view nativePath) {
    std::wstring path(drive);
    while (!nativePath.empty()) {
        const std::string_view name = nativePath.substr(0, nativePath.find('/'));
        if (!name.empty()) {
            path += L'\\' + SpellName(name);
        }
        // The slash goes together with the name before it. The last name may have none, so the
        // size is the limit.
        nativePath.remove_prefix(std::min(name.size() + 1, nativePath.size()));
    }
    // With no names added this is the root of the drive, and "X:" alone would mean the current
    // folder there.
    return path.size() == drive.size() ? path + L'\\' : path;
}

DWORD ToFullPath(std::wstring_view win32Path, std::wstring& fullPath) {
    // The test of the last character below needs a path that has one.
    if (win32Path.empty()) {
        return ERROR_INVALID_NAME;
    }
    ParsedPath path = ParsePath(win32Path);
    // Taken before the dots are folded: "\\server\share" stays without a final backslash, but
    // "\\server\share\.." has a name here and ends up with one.
    const bool isBareShare = path.drive.starts_with(L'\\') && path.names.empty();
    std::wstring currentFolder;
    if (const DWORD error = MakeAbsolute(path, currentFolder)) {
        return error;
    }
    fullPath.reserve(win32Path.size());
    fullPath = path.drive;
    for (const std::wstring_view name : path.names) {
        fullPath.append(1, L'\\').append(name);
    }
    if (IsSeparator(win32Path.back()) || (path.names.empty() && !isBareShare)) {
        fullPath += L'\\';
    }
    return ERROR_SUCCESS;
}

}  // namespace Platform
