/*
 * Keeps the ownership rules of a VARIANT and converts one to an integer. The Variant factories
 * store a value with its matching type tag, and VariantClear later reads that tag to decide what
 * to free or release. VariantChangeType goes through ToInteger, which hands texts to ParseInteger
 * and reads numbers directly.
 */
#include "platform/com/Variant.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::wstring_view Blanks = L" \t\r\n";

std::wstring_view TakeDigits(std::wstring_view& text) {
    const std::wstring_view digits = text.substr(0, text.find_first_not_of(L"0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

bool TakeSymbol(std::wstring_view& text, wchar_t symbol) {
    const bool found = text.starts_with(symbol);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool RoundsUp(std::int64_t whole, std::wstring_view fraction) {
    fraction = fraction.substr(0, fraction.find_last_not_of(L'0') + 1);
    // Without trailing zeros, comparing as text orders fractions by value: "49" < "5" < "51". An
    // exact half goes to the even neighbour, so 2.50 gives 2 and 3.5 gives 4.
    return fraction == L"5" ? whole % 2 == 1 : fraction > L"5";
}

HRESULT ParseInteger(std::wstring_view text, int& value) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // At most one sign is taken: in "+-5" the minus stays, no digits follow, and the text is a
    // mismatch.
    const bool isNegative = !TakeSymbol(text, L'+') && TakeSymbol(text, L'-');
    const std::wstring_view whole = TakeDigits(text);
    const std::wstring_view fraction = TakeSymbol(text, L'.') ? TakeDigits(text) : std::wstring_view();
    if ((whole.empty() && fraction.empty()) || text.find_first_not_of(Blanks) != std::wstring_view::npos) {
        return DISP_E_TYPEMISMATCH;
    }

    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (isNegative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const wchar_t digit : whole) {
        // Stopping at one past the limit keeps a digit run of any length from overflowing, and
        // still marks it as too large.
        magnitude = std::min(magnitude * 10 + (digit - L'0'), limit + 1);
    }
    // Rounding comes before the range check: "2147483647.5" rounds up and overflows, while
    // "-2147483648.5" rounds to the even -2147483648 and fits.
    magnitude += RoundsUp(magnitude, fraction) ? 1 : 0;
    if (magnitude > limit) {
        return DISP_E_OVERFLOW;
    }
    value = static_cast<int>(isNegative ? -magnitude : magnitude);
    return S_OK;
}

HRESULT ToInteger(const VARIANT& source, int& value) {
    switch (source.vt) {
    case VT_BSTR: return ParseInteger({source.bstrVal, SysStringLen(source.bstrVal)}, value);
    case VT_I2: value = source.iVal; return S_OK;
    // VARIANT_TRUE comes out as -1, not 1.
    case VT_BOOL: value = source.boolVal; return S_OK;
    case VT_INT: value = source.intVal; return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

void VariantInit(VARIANT* value) {
    value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* value) {
    if (value->vt == VT_BSTR) {
        SysFreeString(value->bstrVal);
    } else if (value->vt == VT_DISPATCH && value->pdispVal != nullptr) {
        value->pdispVal->Release();
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD /*flags*/, VARTYPE type) {
    int value = 0;
    const HRESULT result = type == VT_INT ? ToInteger(*source, value) : DISP_E_TYPEMISMATCH;
    if (SUCCEEDED(result)) {
        // The value is already converted, so `target` and `source` may be the same VARIANT.
        // `target` must be initialized, since its old content is released here.
        VariantClear(target);
        target->vt = VT_INT;
        target->intVal = value;
    }
    return result;
}

Variant Variant::Text(Bstr text) noexcept {
    Variant variant(VT_BSTR);
    variant.bstrVal = text.Detach();
    return variant;
}

Variant Variant::Short(std::int16_t value) noexcept {
    Variant variant(VT_I2);
    variant.iVal = value;
    return variant;
}

Variant Variant::Int(int value) noexcept {
    Variant variant(VT_INT);
    variant.intVal = value;
    return variant;
}

Variant Variant::Bool(bool value) noexcept {
    Variant variant(VT_BOOL);
    variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

Variant Variant::Dispatch(IDispatch* object) noexcept {
    Variant variant(VT_DISPATCH);
    variant.pdispVal = object;
    if (object != nullptr) {
        object->AddRef();
    }
    return variant;
}
