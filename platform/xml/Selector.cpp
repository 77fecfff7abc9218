/*
 * Compiles XPath expressions and evaluates them on one libxml2 context, which is made at first use
 * and then kept. Compiled expressions are cached under the caller's text, apart for all matches
 * and for the first, because the latter may be compiled from a rewritten text. New namespaces
 * discard the context and both caches. The static tests look only at the characters of an
 * expression, so that a caller can choose its way before evaluating.
 */
#include "platform/xml/Selector.h"

#include <algorithm>

#include <libxml/valid.h>
#include <libxml/xpathInternals.h>

#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

// A host that makes up ever new expressions must not fill the memory with them.
constexpr std::size_t MaxCompiled = 512;

// Takes a, p:a, p:* and *. The check for "::" is needed because a colon is a name character to
// libxml2, which would let child::a through.
bool IsNameTest(std::string_view test) {
    const std::string name(test.ends_with(":*") ? test.substr(0, test.size() - 2) : test);
    return test == "*" || (name.find("::") == std::string::npos && xmlValidateNameValue(AsXml(name.c_str())) == 1);
}

/// libxml2 stops at the first match only for a step that ends in [1], so the commonest searches are spelled that way.
std::string ForFirstMatch(std::string expression) {
    // The empty start fits everything and so must come last. "//a" becomes "/descendant::a[1]",
    // not "//a[1]", which would select the first a under each parent; "a/b" is no name test and
    // stays as it is.
    constexpr std::pair<std::string_view, std::string_view> Starts[] = {
        {"//", "/descendant::"}, {".//", "descendant::"}, {"", ""}};
    for (const auto& [start, axis] : Starts) {
        if (expression.starts_with(start) && IsNameTest(std::string_view(expression).substr(start.size()))) {
            return std::string(axis) + expression.substr(start.size()) + "[1]";
        }
    }
    return expression;
}

}  // namespace

void Selector::SetNamespaces(std::string_view declarations) {
    constexpr std::string_view Marker = "xmlns:";
    Namespaces namespaces;
    while (const auto declaration = TakePseudoAttribute(declarations)) {
        // XPath 1.0 has no default namespace.
        if (declaration->name != "xmlns") {
            Require(declaration->name.starts_with(Marker) && declaration->name != Marker, "that is no declaration");
            namespaces.emplace_back(declaration->name.substr(Marker.size()), declaration->value);
        }
    }
    // Text left over once no more declarations can be taken is refused before Use is called, so a
    // failure leaves the earlier namespaces in force.
    Require(IsBlank(declarations), "that is no declaration");
    Use(std::move(namespaces));
}

void Selector::SetNamespacesAsIn(const Selector& other) {
    Use(other.m_namespaces);
}

Selector::Nodes Selector::Evaluate(xmlDoc& root, xmlNode* from, std::wstring_view expression, Wanted wanted) {
    const Isolation isolation;
    xmlXPathContext& context = Context();
    // The context outlives the call and still points to the last root and node, which may be gone
    // by now. Both must be set anew before each evaluation.
    context.doc = &root;
    context.node = from;
    context.contextSize = context.proximityPosition = 1;
    context.depth = 0;
    // Context() has to come before Compile, which uses m_context without making it. An empty node
    // set passes the check below, while count(a) yields a number and fails.
    Nodes result(xmlXPathCompiledEval(&Compile(expression, wanted), &context));
    Require(result && result->type == XPATH_NODESET, "the expression does not select nodes");
    return result;
}

bool Selector::IsChildName(std::wstring_view expression) {
    const auto isLetter = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_'; };
    const auto isNameCharacter = [&](wchar_t c) {
        return isLetter(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
    };
    return !expression.empty() && isLetter(expression.front()) &&
           std::all_of(expression.begin() + 1, expression.end(), isNameCharacter);
}

// Errs towards yes: "id ('x')" counts, and so does "id(" inside a longer name or a quoted string,
// but "@id" does not.
bool Selector::MayUseIds(std::wstring_view expression) {
    for (std::size_t at = expression.find(L"id"); at != std::wstring_view::npos; at = expression.find(L"id", at + 1)) {
        const std::size_t next = expression.find_first_not_of(L" \t\r\n", at + 2);
        if (next != std::wstring_view::npos && expression[next] == L'(') {
            return true;
        }
    }
    return false;
}

// For all matches, "//a" and "//a/b" count. For the first, "//a" does not, since its rewritten
// form ends in "[1]".
bool Selector::DescendsByShortCut(std::wstring_view expression, Wanted wanted) {
    return expression.find(L"//") != std::wstring_view::npos &&
           expression.find_first_of(L"([@)") == std::wstring_view::npos &&
           (wanted == Wanted::All || !ForFirstMatch(ToXmlText(expression)).ends_with(']'));
}

void Selector::Use(Namespaces namespaces) {
    m_namespaces = std::move(namespaces);
    m_forAll.clear();
    m_forFirst.clear();
    m_context.reset();
}

xmlXPathContext& Selector::Context() {
    if (!m_context) {
        decltype(m_context) context(Allocated(xmlXPathNewContext(nullptr)));
        // Makes an undeclared prefix an error when the expression is compiled, which is why
        // compiled expressions cannot outlast a change of namespaces.
        context->flags |= XML_XPATH_CHECKNS;
        // Objects kept for reuse spare the evaluator most of its allocations.
        if (xmlXPathContextSetCache(context.get(), 1, -1, 0) != 0) {
            throw std::bad_alloc();
        }
        for (const auto& [prefix, uri] : m_namespaces) {
            if (xmlXPathRegisterNs(context.get(), AsXml(prefix.c_str()), AsXml(uri.c_str())) != 0) {
                throw std::bad_alloc();
            }
        }
        // Stored only when complete, so that a throw above leaves no context lacking some of its
        // prefixes.
        m_context = std::move(context);
    }
    return *m_context;
}

xmlXPathCompExpr& Selector::Compile(std::wstring_view expression, Wanted wanted) {
    Cache& cache = wanted == Wanted::All ? m_forAll : m_forFirst;
    if (const auto known = cache.find(expression); known != cache.end()) {
        return *known->second;
    }
    const std::string text = wanted == Wanted::All ? ToXmlText(expression) : ForFirstMatch(ToXmlText(expression));
    Compiled compiled(xmlXPathCtxtCompile(m_context.get(), AsXml(text.c_str())));
    Require(compiled != nullptr, "that is not an XPath expression");
    // The 513th expression empties its cache and becomes the only entry. That frees the
    // expressions returned earlier, so a reference must not be held across calls.
    if (cache.size() == MaxCompiled) {
        cache.clear();
    }
    return *cache.emplace(expression, std::move(compiled)).first->second;
}

}  // namespace Platform::Xml
