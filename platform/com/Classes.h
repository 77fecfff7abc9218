// The COM classes of this process, and the making of their objects.
#pragma once

#include "platform/com/Unknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_ALL = 0x17;

HRESULT CLSIDFromProgID(const wchar_t* progId, CLSID* clsid);

/// Reads the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
HRESULT CLSIDFromString(const wchar_t* text, CLSID* clsid);

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& wanted, void** object);
HRESULT OleRun(IUnknown* object);

namespace Platform {

/// Makes a class known for as long as the library is loaded. Instances are static objects beside the class's code.
struct ClassRegistration {
    /// Returns a new object with one reference; may throw std::bad_alloc.
    using Factory = IUnknown* (*)();

    enum class Needs { Nothing, InitializedThread };

    ClassRegistration(const CLSID& clsid, const wchar_t* progId, Factory factory, Needs needs) noexcept;

    CLSID clsid;
    const wchar_t* progId;
    Factory factory;
    Needs needs;
    bool isHidden = false;
    ClassRegistration* next;
};

}  // namespace Platform
