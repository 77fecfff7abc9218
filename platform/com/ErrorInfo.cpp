#include "platform/com/ErrorInfo.h"

#include <string>
#include <utility>

#include "platform/com/ComObject.h"

namespace {

// A plain pointer: a thread variable with a destructor would keep the library from being unloaded. So a thread that
// ends with an error object leaves it behind; each call that fails sets a new one, and the caller takes it.
thread_local IErrorInfo* threadsError = nullptr;

void Replace(IErrorInfo* info) {
    if (IErrorInfo* const before = std::exchange(threadsError, info)) {
        before->Release();
    }
}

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
    if (info != nullptr) {
        info->AddRef();
    }
    Replace(info);
    return S_OK;
}

HRESULT GetErrorInfo(DWORD reserved, IErrorInfo** info) {
    if (reserved != 0 || info == nullptr) {
        return E_INVALIDARG;
    }
    *info = std::exchange(threadsError, nullptr);
    return *info != nullptr ? S_OK : S_FALSE;
}

namespace Platform {

void SetErrorDescription(std::wstring_view description) {
    try {
        Replace(new ErrorInfo(description));
    } catch (const std::bad_alloc&) {
        Replace(nullptr);
    }
}

}  // namespace Platform
