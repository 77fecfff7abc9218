#include "platform/com/ErrorInfo.h"

#include <array>
#include <new>
#include <string>
#include <utility>

#include "platform/com/ComObject.h"
#include "platform/win32/Unicode.h"

namespace {

// The description is kept in storage that needs no destructor, which would keep the library loaded until every thread
// that ever failed a call has ended.
constexpr std::size_t DescriptionRoom = 4096;
thread_local std::array<char, DescriptionRoom> threadDescription;
thread_local std::size_t threadDescriptionLength = 0;

class ErrorObject final : public Platform::ComObject<IErrorInfo> {
public:
    explicit ErrorObject(std::wstring description) : m_description(std::move(description)) {}

    HRESULT GetDescription(BSTR* description) override {
        *description = SysAllocString(m_description.c_str());
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    std::wstring m_description;
};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The longest start of `text` that fits and ends between two characters. A character has fewer continuation bytes
/// than MaxUtf8Length, so a longer run of them, which is no text, is cut within the room all the same.
std::string_view Fitting(std::string_view text) {
    if (text.size() <= DescriptionRoom) {
        return text;
    }
    std::size_t length = DescriptionRoom;
    for (std::size_t step = 1; step < Platform::MaxUtf8Length && IsContinuation(text[length]); ++step) {
        --length;
    }
    return text.substr(0, length);
}

}  // namespace

HRESULT GetErrorInfo(DWORD /*reserved*/, IErrorInfo** info) {
    *info = nullptr;
    if (threadDescriptionLength == 0) {
        return S_FALSE;
    }
    const std::string_view description(threadDescription.data(), std::exchange(threadDescriptionLength, 0));
    try {
        *info = new ErrorObject(Platform::ToWide(description));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

void Platform::SetErrorDescription(std::string_view description) noexcept {
    const std::string_view kept = Fitting(description);
    threadDescriptionLength = kept.copy(threadDescription.data(), kept.size());
}
