// COM's strings: wide text that is terminated and also knows its length. A null BSTR is an empty string.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/win32/Errors.h"

using BSTR = wchar_t*;

inline constexpr DWORD LOCALE_USER_DEFAULT = 0x400;
inline constexpr HRESULT VARCMP_LT = 0;
inline constexpr HRESULT VARCMP_EQ = 1;
inline constexpr HRESULT VARCMP_GT = 2;

/// Both return null, and set the last error, when memory is short. A null `text` gives a null BSTR from the first, and
/// `length` units for the caller to fill from the second.
BSTR SysAllocString(const wchar_t* text);
BSTR SysAllocStringLen(const wchar_t* text, UINT length);

void SysFreeString(BSTR text);
UINT SysStringLen(const wchar_t* text);

/// Compares unit by unit, whatever the locale.
HRESULT VarBstrCmp(BSTR left, BSTR right, DWORD locale, ULONG flags);

/// The owner of one BSTR.
class Bstr {
public:
    Bstr() noexcept = default;

    /// Copies the text up to its first NUL. Throws _com_error with E_OUTOFMEMORY when that fails.
    explicit Bstr(const wchar_t* text);
    explicit Bstr(const std::wstring& text) : Bstr(text.c_str()) {}

    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    ~Bstr() { SysFreeString(m_text); }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }

    /// Hands the string to the caller.
    BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

    /// Frees the string and returns the address of the pointer, for an out-parameter.
    BSTR* Receive() noexcept {
        SysFreeString(Detach());
        return &m_text;
    }

    BSTR Get() const noexcept { return m_text; }

    /// The text up to its first NUL.
    std::wstring_view View() const noexcept { return m_text != nullptr ? m_text : std::wstring_view(); }

private:
    BSTR m_text = nullptr;
};
