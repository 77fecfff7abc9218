/*
 * Tells where the process stands, where temporary files go and which file a module came from. The
 * getters hand TextCall a callable that fills a wide string, while SetCurrentDirectoryW gets its
 * native path from PathCall. The temporary folder and module files pass through ResolveLinks, so
 * their paths are free of links.
 */
#include "platform/win32/Places.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/win32/NativeFile.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

namespace {

constexpr const char* ProgramFile = "/proc/self/exe";

/// Null when the address lies in no module.
const char* FileOfModule(HMODULE module) {
    if (module == nullptr) {
        return ProgramFile;
    }
    Dl_info symbol{};
    void* found = nullptr;
    if (dladdr1(module, &symbol, &found, RTLD_DL_LINKMAP) == 0) {
        return nullptr;
    }
    const char* const name = static_cast<const link_map*>(found)->l_name;
    // The loader leaves the main program's name empty, so an address inside the program is
    // answered like null.
    return *name != '\0' ? name : ProgramFile;
}

DWORD ToResolvedPath(const char* nativePath, std::wstring& win32Path) {
    std::string resolved;
    const DWORD error = ResolveLinks(nativePath, resolved);
    win32Path = ToWin32Path(resolved);
    return error;
}

}  // namespace

const char* Platform::NativeTemporaryPath() {
    // In a program that runs with raised privileges secure_getenv gives null, and /tmp is used
    // whatever the variable says.
    const char* const path = secure_getenv("TMPDIR");
    return path != nullptr && *path != '\0' ? path : "/tmp";
}

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer) {
    // The dot is folded away, which leaves the current folder itself.
    return TextCall(buffer, size, [](std::wstring& path) { return ToFullPath(L".", path); });
}

BOOL SetCurrentDirectoryW(const wchar_t* path) {
    return PathCall(path, [](const std::string& native) {
        return chdir(native.c_str()) == 0 ? ERROR_SUCCESS : LastNativeError(native);
    });
}

DWORD GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* buffer, wchar_t** /*filePart*/) {
    return TextCall(buffer, size, [&](std::wstring& fullPath) { return ToFullPath(path, fullPath); });
}

DWORD GetTempPathW(DWORD size, wchar_t* buffer) {
    return TextCall(buffer, size, [](std::wstring& path) {
        const DWORD error = ToResolvedPath(NativeTemporaryPath(), path);
        // The root of a drive already ends in a backslash: "X:\" stays, "X:\a" gains one.
        path += path.ends_with(L'\\') ? L"" : L"\\";
        return error;
    });
}

DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size) {
    return TextCall(buffer, size, [&](std::wstring& path) {
        const char* const file = FileOfModule(module);
        return file != nullptr ? ToResolvedPath(file, path) : ERROR_INVALID_HANDLE;
    });
}
