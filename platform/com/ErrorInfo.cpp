#include "platform/com/ErrorInfo.h"

#include <string>

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"

namespace {

thread_local ComPtr<IErrorInfo> threadsError;

class ErrorInfo : public Platform::ComObject<IErrorInfo> {
public:
    explicit ErrorInfo(std::wstring_view description) : m_description(description) {}

    HRESULT GetDescription(BSTR* description) override {
        *description = SysAllocStringLen(m_description.data(), static_cast<UINT>(m_description.size()));
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    std::wstring m_description;
};

}  // namespace

HRESULT SetErrorInfo(DWORD reserved, IErrorInfo* info) {
    if (reserved != 0) {
        return E_INVALIDARG;
    }
    threadsError = info;
    return S_OK;
}

HRESULT GetErrorInfo(DWORD reserved, IErrorInfo** info) {
    if (reserved != 0 || info == nullptr) {
        return E_INVALIDARG;
    }
    *info = threadsError.Detach();
    return *info != nullptr ? S_OK : S_FALSE;
}

namespace Platform {

void SetErrorDescription(std::wstring_view description) {
    try {
        threadsError = ComPtr<IErrorInfo>::Adopt(new ErrorInfo(description));
    } catch (const std::bad_alloc&) {
        threadsError = nullptr;
    }
}

}  // namespace Platform
