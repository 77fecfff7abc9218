// The engine's interfaces in a form that keeps a test to a line: UTF-8 in, UTF-8 out.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/com/ComPtr.h"
#include "platform/xml/MsxmlSchema.h"

namespace Engine {

using Node = ComPtr<IXMLDOMNode>;
using Element = ComPtr<IXMLDOMElement>;
using List = ComPtr<IXMLDOMNodeList>;
using Cache = ComPtr<IXMLDOMSchemaCollection2>;

Bstr Wide(std::string_view utf8);
Variant Text(std::string_view utf8);
std::string Narrow(const Bstr& text);

/// The result of a method whose last parameter is a BSTR or an interface that it hands out.
template <typename Object, typename Method, typename... Arguments>
std::string GetText(const Object& object, Method method, Arguments... arguments) {
    Bstr text;
    EXPECT_FALSE(FAILED((object.Get()->*method)(arguments..., text.Receive())));
    return Narrow(text);
}

template <typename Result = IXMLDOMNode, typename Object, typename Method, typename... Arguments>
ComPtr<Result> Get(const Object& object, Method method, Arguments... arguments) {
    ComPtr<Result> result;
    (object.operator->()->*method)(arguments..., result.Receive());
    return result;
}

template <typename Interface>
Node AsNode(const ComPtr<Interface>& object) {
    return Node(object.Get());
}

enum Setting : unsigned {
    Preserve = 1,
    AllowDtd = 2,
    Resolve = 4,
    Validate = 8,
    InlineSchemas = 16,
    FillDefaults = 32
};

struct LoadError {
    HRESULT code = S_OK;
    LONG line = 0;
    std::string reason, sourceText, url;
};

class Document : public ComPtr<IXMLDOMDocument2> {
public:
    explicit Document(unsigned settings = 0, const Cache& cache = {});

    /// Each returns the parse error's code.
    HRESULT Parse(std::string_view xml) const;
    HRESULT Load(const std::string& pathOrUrl) const;

    LoadError Error() const;
    HRESULT Save(const std::string& pathOrUrl) const;

    /// Empty when the engine refuses.
    Node MakeElement(std::string_view name, std::string_view uri = {}) const;
    Node MakeAttribute(std::string_view name, std::string_view uri, std::string_view value) const;
    Node MakeText(std::string_view data) const;
    Node MakeInstruction(std::string_view target, std::string_view data) const;

    operator Node() const { return Get(); }
};

/// A document that is expected to parse.
Document Parsed(std::string_view xml, unsigned settings = 0);

std::string XmlOf(const Node& node);
std::string TextOf(const Node& node);
std::string NameOf(const Node& node);
std::string ValueOf(const Node& node);
Node Select(const Node& from, std::string_view expression);
List Children(const Node& parent);

/// The XML of each member, joined by '|'; "failed" for no list.
std::string Listed(const List& list);
std::string SelectAll(const Node& from, std::string_view expression);

/// A null `before` appends.
HRESULT Insert(const Node& parent, const Node& child, const Node& before = {});
HRESULT Replace(const Node& parent, const Node& child, const Node& old);
HRESULT Remove(const Node& parent, const Node& child);
HRESULT SetAttribute(const Node& element, std::string_view name, std::string_view value);
HRESULT AttachAttribute(const Node& element, const Node& attribute);

Cache MakeCache();
std::string Repeated(std::string_view text, std::size_t times);

}  // namespace Engine
