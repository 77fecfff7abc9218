#include "platform/com/Bstr.h"

#include <sys/mman.h>

#include <cstddef>
#include <cwchar>
#include <limits>
#include <memory>
#include <new>

#include "DrevanVelkor/ComError.h"
#include "platform/com/ObjectPool.h"
#include "platform/win32/InjectedFailure.h"

// The length lives in the unit before the first character.
static_assert(sizeof(wchar_t) == sizeof(UINT));

namespace {

/// A whole document passes through one BSTR, and touching its memory page by page costs more than filling it.
void AskForHugePages(void* block, std::size_t size) {
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    if (size >= 2 * HugePage && std::align(HugePage, HugePage, block, size) != nullptr) {
        madvise(block, size - size % HugePage, MADV_HUGEPAGE);
    }
}

/// The units of a BSTR's block: its length, its text and a NUL.
std::size_t BlockSize(std::size_t length) {
    return (length + 2) * sizeof(wchar_t);
}

/// A name handed out at each step of a walk is a short BSTR, so they come from the same per-thread pool as the objects.
wchar_t* TakeBlockFor(std::size_t length) noexcept {
    try {
        return static_cast<wchar_t*>(Platform::TakeBlock(BlockSize(length)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BSTR Allocate(const wchar_t* text, std::size_t length) {
    auto* const block = length <= std::numeric_limits<UINT>::max() ? TakeBlockFor(length) : nullptr;
    if (block == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    AskForHugePages(block, length * sizeof(wchar_t));
    block[0] = static_cast<wchar_t>(length);
    if (text != nullptr) {
        std::wmemcpy(block + 1, text, length);
    }
    block[length + 1] = L'\0';
    return block + 1;
}

}  // namespace

BSTR SysAllocString(const wchar_t* text) {
    return text == nullptr || Platform::FailsByInjection() ? nullptr : Allocate(text, std::wcslen(text));
}

BSTR SysAllocStringLen(const wchar_t* text, UINT length) {
    return Platform::FailsByInjection() ? nullptr : Allocate(text, length);
}

void SysFreeString(BSTR text) {
    if (text != nullptr) {
        Platform::GiveBackBlock(text - 1, BlockSize(SysStringLen(text)));
    }
}

UINT SysStringLen(const wchar_t* text) {
    return text != nullptr ? static_cast<UINT>(text[-1]) : 0;
}

HRESULT VarBstrCmp(BSTR left, BSTR right, DWORD /*locale*/, ULONG /*flags*/) {
    const auto order = std::wstring_view(left, SysStringLen(left)) <=> std::wstring_view(right, SysStringLen(right));
    return std::is_lt(order) ? VARCMP_LT : std::is_gt(order) ? VARCMP_GT : VARCMP_EQ;
}

Bstr::Bstr(const wchar_t* text) : m_text(SysAllocString(text)) {
    if (m_text == nullptr && text != nullptr) {
        throw _com_error(E_OUTOFMEMORY);
    }
}
