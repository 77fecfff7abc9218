// A Win32 file spec as a shortcut, read through the shell's link object.
#include "base/Encodings.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"
#include "platform/com/Apartment.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ShellLink.h"
#include "platform/win32/CaseMapping.h"

using FileSystem_Win32::MaxPathSize;

namespace FileSystem {
namespace {

/// Makes a link object on any thread, and leaves the thread's COM as it found it. It must outlive the object.
class LinkMaker {
public:
    LinkMaker() = default;
    // A copy would call CoUninitialize a second time for one CoInitialize.
    LinkMaker(const LinkMaker&) = delete;
    LinkMaker& operator=(const LinkMaker&) = delete;

    ~LinkMaker() {
        if (m_hasInitialized) {
            CoUninitialize();
        }
    }

    // Tries first with the COM state the thread already has, and initializes COM only when that is
    // what was lacking. The flag is set only if CoInitialize succeeded, so the destructor undoes
    // exactly that call; otherwise the first result is returned.
    HRESULT Make(ComPtr<IShellLinkW>& link) {
        const HRESULT result = Create(link);
        m_hasInitialized = result == CO_E_NOTINITIALIZED && SUCCEEDED(CoInitialize(nullptr));
        return m_hasInitialized ? Create(link) : result;
    }

private:
    static HRESULT Create(ComPtr<IShellLinkW>& link) {
        void* object = nullptr;
        const HRESULT result =
            CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, &object);
        link = ComPtr<IShellLinkW>::Adopt(static_cast<IShellLinkW*>(object));
        return result;
    }

    bool m_hasInitialized = false;
};

}  // namespace

// Goes by the extension alone, in any case of letters, and does not look at the file.
bool FileSpec_Win32::IsAlias() const {
    return _wcsicmp(Utf8ToUtf16(GetExtension()).c_str(), L"lnk") == 0;
}

// The target may lie on another volume, so none is passed on. A link that leads to no file path
// gives an empty text and thus a null result.
RefPointer<FileSpec_IF> FileSpec_Win32::Resolve() {
    return RefPointer<FileSpec_IF>(CreateFileSpecImpl(FilePath(ReadShortcutTarget()), nullptr));
}

std::wstring FileSpec_Win32::ReadShortcutTarget() const {
    // Declared first and so destroyed last: both interface pointers must be released while COM is
    // still running on this thread.
    LinkMaker maker;
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    CheckResult(maker.Make(link));
    CheckResult(link.Query(file));
    CheckResult(file->Load(GetLongPath().c_str(), STGM_READ));
    // SLR_NO_UI keeps the shell from showing a dialog when the target cannot be found.
    CheckResult(link->Resolve(nullptr, SLR_NO_UI | SLR_ANY_MATCH | SLR_UPDATE));
    std::wstring buffer(MaxPathSize, L'\0');
    CheckResult(link->GetPath(buffer.data(), MaxPathSize, nullptr, SLGP_UNCPRIORITY));
    return buffer.substr(0, buffer.find(L'\0'));
}

// The HRESULT itself is passed on as the error number. Success codes other than S_OK pass as well.
void FileSpec_Win32::CheckResult(HRESULT result) const {
    if (FAILED(result)) {
        ThrowLastError(result);
    }
}

}  // namespace FileSystem
