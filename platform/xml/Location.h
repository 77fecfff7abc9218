#pragma once

#include <string>
#include <string_view>

namespace Platform::Xml {

/// Where a resource lies: a native path, or an http or https URL. Every name that the engine opens becomes a Location
/// first, so this is where it is decided what may be reached from where.
class Location {
public:
    /// Nowhere: the place of a document that was given as text. What it refers to is sought from the current folder.
    Location() = default;

    /// A native or Win32 path, taken literally, or a file, http or https URL. Fails on any other kind of URL.
    static Location Named(std::wstring_view pathOrUrl);

    /// `text` is what Text() gave, or a URL that the network has answered from.
    static Location FromText(std::string text);

    /// What a reference in the resource at this location names, blanks and all. Fails when that would lead from the
    /// network to a file.
    Location Resolve(std::string_view reference) const;

    bool IsRemote() const;

    /// An absolute path or a URL; empty for nowhere.
    const std::string& Text() const { return m_text; }

    /// The same for all names of one file.
    std::string Identity() const;

private:
    std::string m_text;
};

}  // namespace Platform::Xml
