// What a failed call has to say about its failure, kept for the thread that made it.
#pragma once

#include <string_view>

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

struct IErrorInfo : IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 4);

    virtual HRESULT GetDescription(BSTR* description) = 0;
};

/// Each thread holds at most one error object. `reserved` must be 0; a null `info` clears it.
HRESULT SetErrorInfo(DWORD reserved, IErrorInfo* info);

/// Hands the thread's error object over and leaves it none: S_FALSE, with a null `info`, when there is none.
HRESULT GetErrorInfo(DWORD reserved, IErrorInfo** info);

namespace Platform {

/// Gives the thread an error object with this description.
void SetErrorDescription(std::wstring_view description);

}  // namespace Platform
