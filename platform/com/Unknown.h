// The roots of every COM interface.
#pragma once

#include "platform/win32/Errors.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    bool operator==(const GUID&) const = default;
};

using IID = GUID;
using CLSID = GUID;

namespace Platform {

/// Interface identifiers never leave the process, so they only have to differ: a family, and a number within it.
constexpr IID MakeIid(WORD family, DWORD number) {
    return {number, family, 0, {}};
}

}  // namespace Platform

/// Every interface has its identifier as the member `iid`. No exception leaves an interface method, and an interface
/// or BSTR that comes back through an out-parameter belongs to the caller.
struct IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 0);

    virtual HRESULT QueryInterface(const IID& wanted, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

/// What a VARIANT can carry. Nothing is called by name here, so it adds no method.
struct IDispatch : IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 1);
};
