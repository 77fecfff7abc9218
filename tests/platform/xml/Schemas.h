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

inline const std::string Xsi = " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' ";

}  // namespace Engine
