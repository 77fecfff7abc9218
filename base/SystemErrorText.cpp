#include "base/SystemErrorText.h"

#include <memory>
#include <optional>

#include "platform/win32/Messages.h"

namespace {

enum class Facility { Interface = 4, Win32 = 7, Internet = 12, MediaServer = 13 };

struct MessageModule {
    Facility facility;
    const wchar_t* name;
};

// In the order in which they are asked.
constexpr MessageModule MessageModules[] = {
    {Facility::Interface, L"QUARTZ.DLL"}, {Facility::Win32, L"WMERROR.DLL"},    {Facility::MediaServer, L"WMERROR.DLL"},
    {Facility::Win32, L"NETMSG.DLL"},     {Facility::Internet, L"MSXML6R.DLL"}, {Facility::Internet, L"MSXML5R.DLL"},
    {Facility::Internet, L"MSXML4R.DLL"}, {Facility::Internet, L"MSXML3R.DLL"}, {Facility::Internet, L"WININET.DLL"},
};

constexpr DWORD AnyLanguage = 0;

std::optional<std::wstring> LookUp(DWORD source, HMODULE module, DWORD code, DWORD language) {
    wchar_t* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | source;
    if (FormatMessageW(flags, module, code, language, &text, 0, nullptr) == 0) {
        return std::nullopt;
    }
    const std::unique_ptr<void, decltype(&LocalFree)> owner(text, LocalFree);
    return text;
}

std::optional<std::wstring> LookUpInSystem(DWORD code) {
    return LookUp(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, AnyLanguage);
}

std::optional<std::wstring> LookUpInModule(const wchar_t* name, DWORD code) {
    const std::unique_ptr<void, decltype(&FreeLibrary)> module(LoadLibraryW(name), FreeLibrary);
    return module ? LookUp(FORMAT_MESSAGE_FROM_HMODULE, module.get(), code, LANG_USER_DEFAULT) : std::nullopt;
}

std::optional<std::wstring> LookUpHresult(DWORD code) {
    const auto facility = static_cast<Facility>((code >> 16) & 0x1FFF);
    for (const MessageModule& module : MessageModules) {
        if (auto text = module.facility == facility ? LookUpInModule(module.name, code) : std::nullopt) {
            return text;
        }
    }
    return LookUpInSystem(code);
}

std::wstring WithoutLineBreak(std::wstring text) {
    text.erase(text.find_last_not_of(L"\r\n") + 1);
    return text;
}

}  // namespace

std::wstring GetWin32ErrorText(DWORD error) {
    return WithoutLineBreak(LookUpInSystem(error).value_or(L"n/a"));
}

std::wstring GetHresultText(HRESULT result) {
    const std::optional<std::wstring> text = LookUpHresult(static_cast<DWORD>(result));
    return WithoutLineBreak(text ? *text : DXGetErrorDescriptionW(result));
}
