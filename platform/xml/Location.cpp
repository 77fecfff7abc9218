/*
 * Turns the names that callers and documents use into one text, which is either an absolute native
 * path or an http or https URL. Named takes a path or URL as given, and Resolve takes a reference
 * relative to this location. Whether a location is remote is read from its text each time; an
 * absolute native path starts with a slash, so it is never mistaken for a URL. Local names go
 * through AtPath, and those in Win32 form through FromWin32 first.
 */
#include "platform/xml/Location.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include <libxml/uri.h>

#include "platform/win32/NativePath.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Isolation.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

namespace fs = std::filesystem;

bool IsLetter(char character) {
    // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 'a' (0x61).
    return (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
}

/// In lower case; empty for a path. A colon alone makes no scheme, since "notes:1.xml" is a file's name.
std::string SchemeOf(std::string_view name) {
    std::string scheme(name.substr(0, name.find(':')));
    // A single letter before the colon is a drive, as in "C:/a.xml", and not a scheme.
    if (scheme.size() == name.size() || scheme.size() < 2 || !std::all_of(scheme.begin(), scheme.end(), IsLetter)) {
        return {};
    }
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return scheme == "file" || name.substr(scheme.size()).starts_with("://") ? scheme : std::string();
}

bool IsRemoteScheme(std::string_view scheme) {
    return scheme == "http" || scheme == "https";
}

bool StartsWithDrive(std::string_view path) {
    return path.size() > 2 && IsLetter(path[0]) && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

/// An escaped NUL stays as it is written: it would cut the path short.
std::string Unescaped(std::string_view text) {
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        unsigned char byte = 0;
        // "a%20b" becomes "a b", while a "%4" at the end or a "%4g" is no whole escape and is kept
        // as it stands.
        if (text.size() > 2 && text[0] == '%' &&
            std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2 && byte != 0) {
            result += static_cast<char>(byte);
            text.remove_prefix(2);
        } else {
            result += text[0];
        }
    }
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path FromWin32(std::wstring_view path) {
    std::string native;
    if (const DWORD error = ToNativePath(path, native); error != ERROR_SUCCESS) {
        throw Failure{HRESULT_FROM_WIN32(error), "\"" + ToUtf8(path) + "\" is not a path that can be reached."};
    }
    return native;
}

fs::path FromFileUrl(std::string_view url) {
    std::string path = Unescaped(url.substr(url.find(':') + 1));
    // One slash is left in place: "///C:/a.xml" becomes "/C:/a.xml", whose drive is found below,
    // and "//localhost/etc/a.xml" becomes "/etc/a.xml". Another host, as in
    // "//server/share/a.xml", keeps both slashes and goes to FromWin32.
    for (const std::string_view thisHost : {"///", "//localhost/"}) {
        if (path.starts_with(thisHost)) {
            path.erase(0, thisHost.size() - 1);
        }
    }
    // For a path that is empty or all slashes the search gives npos, which substr would throw on.
    const std::size_t start = std::min(path.find_first_not_of('/'), path.size());
    if (StartsWithDrive(path.substr(start))) {
        return FromWin32(ToWide(path.substr(start)));
    }
    return path.starts_with("//") ? FromWin32(ToWide(path)) : fs::path(path);
}

Location AtPath(const fs::path& path) {
    std::error_code error;
    // Made absolute at once, so that a later change of the working directory does not move the
    // location.
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        throw Failure{INET_E_OBJECT_NOT_FOUND, "\"" + path.string() + "\" names no file."};
    }
    return Location::FromText(absolute);
}

std::string TakeString(xmlChar* text) {
    // Owned before it is copied, so that it is freed even if the copy runs out of memory.
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, XmlFree());
    return AsChars(text);
}

std::string EscapedUrl(const std::string& url) {
    // The characters listed are left alone. The percent sign is among them so that a URL that is
    // already escaped is not escaped twice: "a b" becomes "a%20b", and "a%20b" stays.
    return TakeString(xmlURIEscapeStr(AsXml(url.c_str()), AsXml(":/?#[]@!$&'()*+,;=%")));
}

}  // namespace

Location Location::Named(std::wstring_view pathOrUrl) {
    if (!MeasureAsUtf8(pathOrUrl).isValid) {
        throw Failure{HRESULT_FROM_WIN32(ERROR_INVALID_NAME), "The path holds something that is no character."};
    }
    const std::string name = ToUtf8(pathOrUrl);
    const std::string scheme = SchemeOf(name);
    if (IsRemoteScheme(scheme)) {
        return FromText(EscapedUrl(name));
    }
    if (scheme == "file") {
        return AtPath(FromFileUrl(name));
    }
    if (!scheme.empty()) {
        throw Failure{INET_E_UNKNOWN_PROTOCOL, "\"" + name + "\" is not a file, http or https URL."};
    }
    const bool looksNative = name.find('\\') == std::string::npos && !StartsWithDrive(name);
    const bool needsTranslating = name.starts_with("//") || !looksNative;
    // An existing file wins for a name that starts with a slash, so "//tmp/a.xml" or
    // "/tmp/a\b.xml" is opened as written if it is there, and is read as a Win32 path if not.
    // "docs\a.xml" is translated in either case.
    return AtPath(needsTranslating && !(name.starts_with('/') && Exists(name)) ? FromWin32(pathOrUrl) : fs::path(name));
}

Location Location::FromText(std::string text) {
    Location location;
    location.m_text = std::move(text);
    return location;
}

Location Location::Resolve(std::string_view reference) const {
    std::string name(reference);
    if (IsRemote()) {
        Location target = FromText(TakeString(xmlBuildURI(AsXml(EscapedUrl(name).c_str()), AsXml(m_text.c_str()))));
        // A reference with a scheme of its own replaces the base, so the check has to be made on
        // the result and not on the base.
        if (!target.IsRemote()) {
            throw Failure{E_ACCESSDENIED, "A document from the network may not refer to \"" + name + "\"."};
        }
        return target;
    }
    if (!SchemeOf(name).empty() || StartsWithDrive(name) || name.starts_with('\\')) {
        return Named(ToWide(name));
    }
    // A reference is meant to be a URL, but people write file names too.
    const fs::path folder = fs::path(m_text).parent_path();
    // A file with exactly this name comes first, even one called "a%20b.xml". Otherwise
    // "sub\a%20b.xml" is tried as "sub/a b.xml"; slashes are turned before unescaping, so an
    // escaped backslash remains a backslash. A name that starts with a slash replaces the folder
    // when the two are joined.
    if (!Exists(folder / name)) {
        std::replace(name.begin(), name.end(), '\\', '/');
        name = Unescaped(name);
    }
    return AtPath(folder / name);
}

bool Location::IsRemote() const {
    return IsRemoteScheme(SchemeOf(m_text));
}

std::string Location::Identity() const {
    std::error_code error;
    // Symbolic links and ".." are resolved, so two paths to one file give the same identity. A
    // URL, or a file that cannot be found, leaves this empty and is identified by its text.
    const fs::path canonical = IsRemote() ? fs::path() : fs::canonical(m_text, error);
    return canonical.empty() ? m_text : canonical.string();
}

}  // namespace Platform::Xml
