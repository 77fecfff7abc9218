#include "dom/msxml/MsxmlVersion.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <memory>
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

template <typename... Numbers>
bool CreateByProgId(ComPtr<IXMLDOMDocument2>& document, const char* format, Numbers... numbers) {
    char ascii[MaxProgId];
    wchar_t progId[MaxProgId] = {};
    std::copy_n(ascii, BoundedSnprintf(ascii, sizeof ascii, format, numbers...), progId);
    return SUCCEEDED(document.CreateInstance(progId));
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
    if (!CreateByProgId(document, "Msxml2.DOMDocument.%.1f", version) && version < std::numeric_limits<int>::max()) {
        const int major = static_cast<int>(version);
        CreateByProgId(document, "Msxml2.DOMDocument.%i.%i", major, static_cast<int>((version - major) * 10.0));
    }
    return document;
}

}  // namespace DOM
