/*
 * Opens C streams by Win32 paths: both entry points first ask for an injected failure, then
 * convert their text and share one helper that translates the path and calls fopen.
 */
#include "platform/win32/OpenStream.h"

#include "platform/win32/InjectedFailure.h"
#include "platform/win32/NativePath.h"
#include "platform/win32/Unicode.h"

namespace {

std::FILE* Open(std::wstring_view path, const std::string& mode) {
    // The C library reads this letter as O_CLOEXEC; "rb" becomes "rbe".
    constexpr char CloseOnExec = 'e';
    std::string nativePath;
    return Platform::ToNativePath(path, nativePath) == ERROR_SUCCESS
               ? std::fopen(nativePath.c_str(), (mode + CloseOnExec).c_str())
               : nullptr;
}

}  // namespace

std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
    return Platform::FailsByInjection() ? nullptr : Open(path, Platform::ToUtf8(mode));
}

std::FILE* Platform::Fopen(const char* path, const char* mode) {
    return FailsByInjection() ? nullptr : Open(ToWide(path), mode);
}
