#pragma once

#include "tests/platform/xml/Engine.h"

namespace Engine {

/// A schema in which the prefix t stands for its own namespace.
inline std::string SchemaText(const std::string& uri, const std::string& content) {
    const std::string own = uri.empty() ? "" : " targetNamespace='" + uri + "' xmlns:t='" + uri + "'";
    return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' elementFormDefault='qualified'" + own + ">" +
           content + "</xs:schema>";
}

inline HRESULT AddFile(const Cache& cache, const std::string& uri, const std::string& pathOrUrl) {
    return cache->add(Wide(uri).Get(), Text(pathOrUrl));
}

inline HRESULT AddSchema(const Cache& cache, const std::string& uri, const std::string& content) {
    return cache->add(Wide(uri).Get(), Variant::Dispatch(Parsed(SchemaText(uri, content)).Get()));
}

/// The pattern `count` times, with # numbered from 0.
inline std::string Numbered(const std::string& pattern, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        for (const char c : pattern) {
            text += c == '#' ? std::to_string(i) : std::string(1, c);
        }
    }
    return text;
}

/// The content of a schema in which `r` holds any number of `w`, each holding any number of `e`, declared by `element`.
inline std::string Defaulting(const std::string& element) {
    return "<xs:element name='r'><xs:complexType><xs:sequence><xs:element name='w' maxOccurs='unbounded'>"
           "<xs:complexType><xs:sequence><xs:element ref='e' maxOccurs='unbounded'/></xs:sequence></xs:complexType>"
           "</xs:element></xs:sequence></xs:complexType></xs:element>" +
           element;
}

/// An element `e` with `count` attributes a0, a1... that default to `value`.
inline std::string WithDefaults(int count, const std::string& value) {
    return "<xs:element name='e'><xs:complexType>" +
           Numbered("<xs:attribute name='a#' default='" + value + "'/>", count) + "</xs:complexType></xs:element>";
}

inline const std::string Xsi = " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' ";

}  // namespace Engine
