#include "DrevanVelkor/SystemException.h"

#include "base/BaseTexts.h"
#include "base/Encodings.h"
#include "base/NumberArgument.h"
#include "base/SystemErrorText.h"
#include "platform/win32/Runtime.h"

namespace SystemException {
namespace {

Utf8String ErrnoText(int number) {
    char text[1024] = {};
    strerror_s(text, sizeof text, number);
    return AnsiToUtf8(text);
}

DrevanTextArgs Describe(Source source, std::int32_t code) {
    const auto bits = static_cast<std::uint32_t>(code);
    const Utf8String hex = NumberArgument("0x%08lX", static_cast<unsigned long>(bits));
    switch (source) {
    case Source::Errno: return DrevanTextArgs(BaseTexts::ErrnoError, {NumberArgument("%d", code), ErrnoText(code)});
    case Source::Win32: return DrevanTextArgs(BaseTexts::Win32Error, {hex, Utf16ToUtf8(GetWin32ErrorText(bits))});
    case Source::Gdiplus: return DrevanTextArgs(BaseTexts::GdiplusError, {hex});
    case Source::Hresult: return DrevanTextArgs(BaseTexts::HresultError, {hex, Utf16ToUtf8(GetHresultText(code))});
    case Source::Multimedia: return DrevanTextArgs(BaseTexts::MultimediaError, {hex});
    case Source::QuickTime: break;
    }
    return DrevanTextArgs(BaseTexts::QuickTimeError, {NumberArgument("%ld", long{code})});
}

}  // namespace

template <Source source, typename Code>
Error<source, Code>::Error(Code systemCode)
    : DrevanException(Describe(source, static_cast<std::int32_t>(systemCode))), m_systemCode(systemCode) {}

template class Error<Source::Errno, int>;
template class Error<Source::Win32, std::uint32_t>;
template class Error<Source::Gdiplus, std::int32_t>;
template class Error<Source::Hresult, std::int32_t>;
template class Error<Source::Multimedia, std::uint32_t>;
template class Error<Source::QuickTime, std::int16_t>;

}  // namespace SystemException
