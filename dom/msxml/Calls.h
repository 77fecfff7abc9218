// The patterns by which the backend calls MSXML and hands its answers on.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "DrevanVelkor/RefPointer.h"
#include "dom/msxml/Failures.h"
#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

namespace Detail {

/// Something that passes for `argument` as a `Parameter` until the call is over: a string goes as a BSTR, bare or in a
/// VARIANT, and all else as it is.
template <typename Parameter, typename Argument>
decltype(auto) Lend(const Argument& argument) {
    struct LentText : Bstr {
        using Bstr::Bstr;
        operator BSTR() const noexcept { return Get(); }
    };
    if constexpr (!std::is_same_v<Argument, std::wstring>) {
        return argument;
    } else if constexpr (std::is_same_v<Parameter, VARIANT>) {
        return Variant::Text(Bstr(argument));
    } else {
        return LentText(argument);
    }
}

/// What receives an out-parameter that points to a `Raw`, and frees it if need be.
template <typename Raw>
auto MakeReceiver() noexcept {
    if constexpr (std::is_same_v<Raw, BSTR>) {
        return Bstr();
    } else if constexpr (std::is_same_v<Raw, VARIANT>) {
        return Variant();
    } else if constexpr (std::is_pointer_v<Raw>) {
        return ComPtr<std::remove_pointer_t<Raw>>();
    } else {
        return Raw{};
    }
}

/// How many characters a reused string may hold beyond twice the text, so that short texts of different lengths keep
/// one buffer.
inline constexpr std::size_t ReusedSlack = 256;

/// Whether a string that no other holder shares can take the text without keeping much more room than a new one.
inline bool FitsWithoutWaste(const std::wstring& string, std::size_t length) {
    return string.capacity() <= 2 * length + ReusedSlack;
}

}  // namespace Detail

/// Calls a method, and returns its result. Throws INVALID_ACCESS_ERR when there is no object.
template <typename Interface, typename Owner, typename... Parameters, typename... Arguments>
HRESULT Invoke(const ComPtr<Interface>& object, HRESULT (Owner::*method)(Parameters...),
               const Arguments&... arguments) {
    Owner& target = Required(object);
    return (target.*method)(Detail::Lend<Parameters>(arguments)...);
}

/// Calls a method. Throws INVALID_ACCESS_ERR when there is no object or the call fails; the note of a failure says
/// why, as the engine words it: a name that is no name, a character that XML does not allow, a text that does not fit
/// in memory.
template <typename Interface, typename Owner, typename... Parameters, typename... Arguments>
void Call(const ComPtr<Interface>& object, HRESULT (Owner::*method)(Parameters...), const Arguments&... arguments) {
    CheckAndExplain(Invoke(object, method, arguments...));
}

/// As Call, for a method with one more parameter for its answer, which is returned as a Bstr, Variant, ComPtr or
/// number.
template <typename Interface, typename Owner, typename... Parameters, typename... Arguments>
auto Ask(const ComPtr<Interface>& object, HRESULT (Owner::*method)(Parameters...), const Arguments&... arguments) {
    using Raw = std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>;
    auto answer = Detail::MakeReceiver<Raw>();
    if constexpr (std::is_scalar_v<decltype(answer)>) {
        Call(object, method, arguments..., &answer);
    } else {
        Call(object, method, arguments..., answer.Receive());
    }
    return answer;
}

/// Places the text of a Bstr or Variant in the host's holder, as a new string. A string that no other holder shares is
/// given the text in place: nothing could reach it after its release, so nobody can tell it from a new one, and a walk
/// that reads every name into one holder allocates no string for it. One whose buffer is far larger than the text, say
/// after a whole document's XML, is replaced, so that a short text does not keep that buffer alive.
/// The host's copy may not fit in memory where the engine's did, and is then refused as the engine's would be.
template <typename Text>
const std::wstring& Deliver(const Text& text, RefPointer<std::wstring>& holder) {
    const std::wstring_view view = text.View();
    try {
        if (holder && holder.IsOnly() && Detail::FitsWithoutWaste(*holder, view.size())) {
            holder->assign(view);
            return *holder;
        }
        return *holder.Reset(new std::wstring(view));
    } catch (const std::bad_alloc&) {
        ThrowShortOfMemory();
    }
}

inline Variant MakeStringVariant(const std::wstring& text) {
    return Variant::Text(Bstr(text));
}

/// The object's IDispatch in a VARIANT; an empty VARIANT when the object does not give it.
template <typename Interface>
Variant MakeDispatchVariant(const ComPtr<Interface>& object) {
    ComPtr<IDispatch> dispatch;
    return SUCCEEDED(object.Query(dispatch)) ? Variant::Dispatch(dispatch.Get()) : Variant();
}

/// Sets an on-or-off property. One that the installed version lacks is refused, and that is no error.
inline void SetSwitch(IXMLDOMDocument2& document, const wchar_t* name, bool isOn) {
    document.setProperty(Bstr(name).Get(), Variant::Short(isOn ? VARIANT_TRUE : VARIANT_FALSE));
}

/// Makes a new document take any well-formed text, with or without a DOCTYPE, and open nothing that the text names.
inline void ReadInIsolation(IXMLDOMDocument2& document) {
    document.put_async(VARIANT_FALSE);
    document.put_validateOnParse(VARIANT_FALSE);
    SetSwitch(document, L"ProhibitDTD", false);
}

/// How a reading ended: S_OK when MSXML took the text as the document's new content, S_FALSE when it refused the text
/// and says why in its parse error, and otherwise the failure of the call, which it does not describe there.
inline HRESULT ReadingOutcome(HRESULT result, VARIANT_BOOL isLoaded) {
    if (FAILED(result)) {
        return result;
    }
    return isLoaded == VARIANT_TRUE ? S_OK : S_FALSE;
}

/// The ReadingOutcome of the text.
inline HRESULT ReadText(IXMLDOMDocument2& document, const Bstr& text) {
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    const HRESULT result = document.loadXML(text.Get(), &isLoaded);
    return ReadingOutcome(result, isLoaded);
}

/// The same for what lies at a path or URL.
inline HRESULT ReadResource(IXMLDOMDocument2& document, const std::wstring& pathOrUrl) {
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    const HRESULT result = document.load(MakeStringVariant(pathOrUrl), &isLoaded);
    return ReadingOutcome(result, isLoaded);
}

/// Whether MSXML accepts the text as the document's new content.
inline bool LoadText(IXMLDOMDocument2& document, const Bstr& text) {
    return ReadText(document, text) == S_OK;
}

/// The same for what lies at a path or URL.
inline bool LoadResource(IXMLDOMDocument2& document, const std::wstring& pathOrUrl) {
    return ReadResource(document, pathOrUrl) == S_OK;
}

}  // namespace DOM
