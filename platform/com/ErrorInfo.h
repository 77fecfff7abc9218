// Why a call failed, in words: each thread has one error object, which the failed call leaves for its caller.
#pragma once

#include <string_view>

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

struct IErrorInfo : IUnknown {
    static constexpr IID iid = Platform::MakeIid(0, 4);

    virtual HRESULT GetDescription(BSTR* description) = 0;
};

/// Hands the thread's error object to the caller and clears it. S_FALSE, with null, when there is none.
HRESULT GetErrorInfo(DWORD reserved, IErrorInfo** info);

namespace Platform {

/// Leaves an error object with this description, in UTF-8, in place of the one before; an empty one leaves none. A
/// very long description is cut.
void SetErrorDescription(std::string_view description) noexcept;

}  // namespace Platform
