#include "dom/msxml/MsxmlVersion.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "base/BoundedText.h"
#include "base/Trace.h"
#include "platform/win32/Registry.h"

namespace DOM {

namespace {

/// The servers of the document classes of MSXML 6.0, 5.0 and 4.0.
constexpr const wchar_t* ServerKeys[] = {
    L"CLSID\\{88d96a05-f192-11d4-a65f-0040963251e5}\\InProcServer32",
    L"CLSID\\{88d969e5-f192-11d4-a65f-0040963251e5}\\InProcServer32",
    L"CLSID\\{88d969c0-f192-11d4-a65f-0040963251e5}\\InProcServer32",
};

constexpr std::size_t MaxServerPath = 260;
constexpr std::size_t MaxProgId = 64;

using OpenKey = std::unique_ptr<const Platform::RegistryKey, decltype(&RegCloseKey)>;

OpenKey OpenFirstServerKey() {
    for (const wchar_t* name : ServerKeys) {
        if (HKEY key = nullptr; RegOpenKeyExW(HKEY_CLASSES_ROOT, name, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
            return {key, RegCloseKey};
        }
    }
    return {nullptr, RegCloseKey};
}

/// Only ASCII can be part of what is looked for in a file name.
char ToLowerAscii(char16_t unit) {
    return static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit < 0x80 ? unit : u'?');
}

/// The number behind "msxml" in the server's file name, read in the same way under every locale; otherwise 0.
double VersionOfServer(std::u16string_view path) {
    constexpr std::string_view Stem = "msxml";
    std::string name;
    std::ranges::transform(path.substr(path.rfind(u'\\') + 1), std::back_inserter(name), ToLowerAscii);
    double version = 0.0;
    if (name.starts_with(Stem)) {
        std::from_chars(name.data() + Stem.size(), name.data() + name.size(), version);
    }
    return version;
}

double ReadRegisteredVersion() {
    const OpenKey key = OpenFirstServerKey();
    char16_t path[MaxServerPath + 1];
    DWORD size = MaxServerPath * sizeof(char16_t);
    if (!key ||
        RegQueryValueExW(key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size) != ERROR_SUCCESS) {
        return 0.0;
    }
    // The registry does not promise a terminator.
    path[size / sizeof(char16_t)] = u'\0';
    return VersionOfServer(path);
}

/// The ProgID that the format makes of the numbers, under the C library's current locale.
template <typename... Numbers>
std::wstring FormatProgId(const char* format, Numbers... numbers) {
    char ascii[MaxProgId];
    return {ascii, ascii + BoundedSnprintf(ascii, sizeof ascii, format, numbers...)};
}

/// The first ProgID of a version. Formatting a fraction costs more than making the rest of a document, and the text
/// changes only with the version and the decimal point, so each thread keeps the last one that it made. What a thread
/// keeps has no destructor, which would keep the library from being unloaded.
std::wstring FirstProgId(double version) {
    constexpr std::size_t MaxDecimalPoint = 8;
    struct Formatted {
        double version;
        char decimalPoint[MaxDecimalPoint];
        wchar_t progId[MaxProgId];
    };
    thread_local Formatted last{};
    const std::string_view decimalPoint = std::localeconv()->decimal_point;
    if (last.progId[0] == L'\0' || last.version != version || decimalPoint.size() >= MaxDecimalPoint ||
        decimalPoint != last.decimalPoint) {
        std::wstring progId = FormatProgId("Msxml2.DOMDocument.%.1f", version);
        if (decimalPoint.size() >= MaxDecimalPoint || progId.size() >= MaxProgId) {
            return progId;
        }
        last.version = version;
        *std::ranges::copy(decimalPoint, last.decimalPoint).out = '\0';
        *std::ranges::copy(progId, last.progId).out = L'\0';
    }
    return last.progId;
}

}  // namespace

double DetectMsxmlVersion() noexcept {
    try {
        if (const double version = ReadRegisteredVersion(); version >= OldestMsxmlVersion) {
            return version;
        }
        std::cout << "Error: MSXML 4.0 or later version is not installed. Exiting." << std::endl;
        UTrace::Error("Error: MSXML 4.0 or later version is not installed.");
    } catch (...) {
        // A probe that cannot finish has found nothing.
    }
    return 0.0;
}

ComPtr<IXMLDOMDocument2> CreateDocumentOfVersion(double version) {
    ComPtr<IXMLDOMDocument2> document;
    // The first form fails when the host's locale has a decimal comma.
    if (FAILED(document.CreateInstance(FirstProgId(version).c_str())) && version < std::numeric_limits<int>::max()) {
        const int major = static_cast<int>(version);
        document.CreateInstance(
            FormatProgId("Msxml2.DOMDocument.%i.%i", major, static_cast<int>((version - major) * 10.0)).c_str());
    }
    return document;
}

}  // namespace DOM
