/*
 * Loads a shortcut file, picks a recorded path that still leads somewhere, and gives it to the
 * caller. Load parses the file into `m_target`, Resolve may rewrite that after probing the disk,
 * and GetPath reports what they left there. Each does its work inside MethodCall, which turns an
 * error code into an HRESULT.
 */
#include "platform/com/ShellLink.h"

#include <unistd.h>

#include "platform/com/Classes.h"
#include "platform/com/ComObject.h"
#include "platform/com/ShortcutFile.h"
#include "platform/win32/File.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/OpenFile.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

constexpr CLSID CLSID_ShellLink = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace {

/// Far more than any shortcut needs, and little enough to read from a file that is something else.
constexpr std::size_t MaxShortcutSize = 4 << 20;

DWORD ReadStart(const wchar_t* path, std::string& bytes) {
    OpenFile file;
    if (const DWORD error = file.Open(path, {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING})) {
        return error;
    }
    char buffer[4096];
    ssize_t count = 0;
    // The limit is tested before each read, so the bytes can pass it by less than one buffer. A
    // longer file is cut, not refused.
    while (bytes.size() < MaxShortcutSize &&
           (count = ReadSome(file.GetDescriptor().Get(), buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, count);
    }
    return count >= 0 ? ERROR_SUCCESS : LastNativeError();
}

bool Exists(const std::wstring& path) {
    std::string native;
    return ToNativePath(path, native) == ERROR_SUCCESS && access(native.c_str(), F_OK) == 0;
}

/// A SystemCall that reports as an interface method does.
template <typename Work>
HRESULT MethodCall(Work work, const char* call = __builtin_FUNCTION()) {
    SystemCall(work, call);
    return ToResult(GetLastError());
}

class ShellLink final : public ComObject<IShellLinkW>, public IPersistFile {
public:
    HRESULT QueryInterface(const IID& wanted, void** object) override {
        return wanted == IPersistFile::iid ? HandOutInterface(this, static_cast<IPersistFile*>(this), object)
                                           : ComObject::QueryInterface(wanted, object);
    }

    // ComObject and IPersistFile each bring an IUnknown of their own. These overrides serve both,
    // so a reference taken through either interface changes the same count.
    ULONG AddRef() override { return ComObject::AddRef(); }
    ULONG Release() override { return ComObject::Release(); }

    HRESULT Load(const wchar_t* path, DWORD /*mode*/) override {
        return MethodCall([&] {
            std::string bytes;
            if (const DWORD error = ReadStart(path, bytes)) {
                return error;
            }
            std::optional<ShortcutTarget> target = ReadShortcut(bytes);
            if (!target) {
                return static_cast<DWORD>(E_FAIL);
            }
            // Reached only after parsing has succeeded, so a file that is no shortcut leaves the
            // earlier target and path in place.
            m_target = std::move(*target);
            m_shortcut = path;
            return ERROR_SUCCESS;
        });
    }

    HRESULT Resolve(void* /*window*/, DWORD /*flags*/) override {
        return MethodCall([&] {
            if (Exists(m_target.networkPath)) {
                return ERROR_SUCCESS;
            }
            const bool namesNoOther = m_target.localPath.empty() && m_target.networkPath.empty();
            const std::wstring nearby = NearbyPath();
            if (Exists(m_target.localPath)) {
                // Without a network path, GetPath gives the local one even under SLGP_UNCPRIORITY.
                m_target.networkPath.clear();
            } else if (namesNoOther || Exists(nearby)) {
                // When no other path was recorded, the nearby one is taken even if nothing exists
                // there, and it may be empty.
                m_target = {nearby, {}, {}};
            }
            return ERROR_SUCCESS;
        });
    }

    HRESULT GetPath(wchar_t* buffer, int size, WIN32_FIND_DATAW* /*data*/, DWORD flags) override {
        const bool prefersShare = (flags & SLGP_UNCPRIORITY) != 0 && !m_target.networkPath.empty();
        const std::wstring& path =
            prefersShare || m_target.localPath.empty() ? m_target.networkPath : m_target.localPath;
        const HRESULT result = MethodCall(
            [&] { return size > 0 && CopyText(path, buffer, size) ? ERROR_SUCCESS : ERROR_INSUFFICIENT_BUFFER; });
        return SUCCEEDED(result) && path.empty() ? S_FALSE : result;
    }

private:
    /// Where the relative path leads from the shortcut's folder; empty when there is none.
    std::wstring NearbyPath() const {
        std::wstring path;
        if (!m_target.relativePath.empty()) {
            // The `..` cancels the shortcut's own file name: `C:\Links\a.lnk` with `b.exe` gives
            // `C:\Links\a.lnk\..\b.exe`, which is `C:\Links\b.exe`.
            ToFullPath(m_shortcut + LR"(\..\)" + m_target.relativePath, path);
        }
        return path;
    }

    std::wstring m_shortcut;
    ShortcutTarget m_target;
};

IUnknown* MakeShellLink() {
    // The class has two IUnknown bases, so a direct conversion would be ambiguous.
    return static_cast<IShellLinkW*>(new ShellLink);
}

ClassRegistration registration(CLSID_ShellLink, L"lnkfile", MakeShellLink, ClassRegistration::Needs::InitializedThread);

}  // namespace
