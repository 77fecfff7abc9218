#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/xpath.h>

#include "platform/xml/Isolation.h"

namespace Platform::Xml {

/// XPath for one document: its prefixes, and the expressions that it has compiled.
class Selector {
public:
    using Nodes = Owned<xmlXPathObject, xmlXPathFreeObject>;

    enum class Wanted { All, First };

    /// Takes declarations as they stand in a start tag: xmlns:a='uri' xmlns:b="uri". The values are literal.
    void SetNamespaces(std::string_view declarations);
    void SetNamespacesAsIn(const Selector& other);

    /// Evaluates from a node of `root`'s tree. Fails unless the result is a node set; when only the first is wanted,
    /// others may be left out.
    Nodes Evaluate(xmlDoc& root, xmlNode* from, std::wstring_view expression, Wanted wanted);

    /// Whether the expression is an unprefixed name alone, of ASCII characters, which selects the element children of
    /// that name in no namespace.
    static bool IsChildName(std::wstring_view expression);

    /// Whether the expression may call id().
    static bool MayUseIds(std::wstring_view expression);

    /// Whether libxml2 would search the descendants by its short cut for paths that are made of names alone.
    /// Parentheses around the expression prevent that.
    static bool DescendsByShortCut(std::wstring_view expression, Wanted wanted);

private:
    using Compiled = Owned<xmlXPathCompExpr, xmlXPathFreeCompExpr>;
    using Cache = std::map<std::wstring, Compiled, std::less<>>;
    using Namespaces = std::vector<std::pair<std::string, std::string>>;

    void Use(Namespaces namespaces);
    xmlXPathContext& Context();
    xmlXPathCompExpr& Compile(std::wstring_view expression, Wanted wanted);

    Namespaces m_namespaces;
    Owned<xmlXPathContext, xmlXPathFreeContext> m_context;
    Cache m_forAll;
    Cache m_forFirst;
};

}  // namespace Platform::Xml
