// COM's value of any type, for the few types that the library passes.
#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

using VARTYPE = WORD;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_INT = 22;

/// A VARIANT passed by value is lent: the callee neither keeps nor clears it.
struct VARIANT {
    VARTYPE vt;
    union {
        BSTR bstrVal;
        IDispatch* pdispVal;
        std::int16_t iVal;
        VARIANT_BOOL boolVal;
        int intVal;
    };
};

void VariantInit(VARIANT* value);
HRESULT VariantClear(VARIANT* value);

/// Converts to VT_INT, the only target there is. A text is a signed decimal number with blanks around it; a fraction
/// is rounded half to even. `target` is unchanged after a failure.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD flags, VARTYPE type);

/// The owner of one VARIANT.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} { VariantInit(this); }
    Variant(Variant&& other) noexcept : VARIANT(other) { VariantInit(&other); }
    Variant& operator=(Variant&&) = delete;
    ~Variant() { VariantClear(this); }

    static Variant Text(Bstr text) noexcept;
    static Variant Short(std::int16_t value) noexcept;
    static Variant Int(int value) noexcept;
    static Variant Bool(bool value) noexcept;

    /// Takes a reference of its own on `object`, which may be null.
    static Variant Dispatch(IDispatch* object) noexcept;

    /// Clears the value and returns its address, for an out-parameter.
    VARIANT* Receive() noexcept {
        VariantClear(this);
        return this;
    }

    /// The text up to its first NUL; empty for every type but VT_BSTR.
    std::wstring_view View() const noexcept {
        return vt == VT_BSTR && bstrVal != nullptr ? bstrVal : std::wstring_view();
    }

private:
    explicit Variant(VARTYPE type) noexcept : VARIANT{} { vt = type; }
};
