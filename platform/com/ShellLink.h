// The shell's link object, which finds the target of a shortcut file. Making one needs CoInitialize on the thread.
#pragma once

#include "platform/com/Unknown.h"

struct WIN32_FIND_DATAW;

/// Defined beside the class, so that whatever names the class also links its registration.
extern const CLSID CLSID_ShellLink;

inline constexpr DWORD STGM_READ = 0;
inline constexpr DWORD SLR_NO_UI = 0x1;
inline constexpr DWORD SLR_ANY_MATCH = 0x2;
inline constexpr DWORD SLR_UPDATE = 0x4;
inline constexpr DWORD SLGP_UNCPRIORITY = 0x2;

struct IPersistFile : IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 2);

    /// E_FAIL for a file that is no shortcut.
    virtual HRESULT Load(const wchar_t* path, DWORD mode) = 0;
};

struct IShellLinkW : IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 3);

    /// Settles on a way to the target that exists, which finds one that was moved together with its shortcut. A target
    /// that is nowhere is no failure, and the shortcut file is never written.
    virtual HRESULT Resolve(void* window, DWORD flags) = 0;

    /// S_FALSE and an empty text when the target is no file or folder. `data` must be null.
    virtual HRESULT GetPath(wchar_t* buffer, int size, WIN32_FIND_DATAW* data, DWORD flags) = 0;
};

inline constexpr const IID& IID_IShellLinkW = IShellLinkW::iid;
