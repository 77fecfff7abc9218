#include "platform/xml/Transform.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <limits>

#include <libxslt/extensions.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

#include "platform/xml/BorrowedHook.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Isolation.h"
#include "platform/xml/Strings.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

// libxslt recurses. This is deeper than any document that can be loaded, and fits a small stack.
constexpr int MaxTemplateDepth = 600;

using PlainDocument = Owned<xmlDoc, xmlFreeDoc>;
using Stylesheet = Owned<xsltStylesheet, xsltFreeStylesheet>;

/// libxslt's complaints go to a process-wide function, which prints them.
struct XsltMessages {
    using Function = MessageHandler;

    static Function Get() { return xsltGenericError; }
    static void Set(Function handler) { xsltGenericError = handler; }

    static void Ours(void* context, const char* format, ...) {
        if (BorrowedHook<XsltMessages>::IsBorrowedByThisThread()) {
            return;
        }
        char message[4096];
        std::va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(message, sizeof message, format, arguments);
        va_end(arguments);
        BorrowedHook<XsltMessages>::Hosts()(context, "%s", message);
    }
};

/// libxslt writes into the trees that it is given, so it gets trees of its own.
PlainDocument ParsePlain(const std::string& text) {
    Require(text.size() <= std::numeric_limits<int>::max(), "the document is too large to transform");
    constexpr int Options = XML_PARSE_NOENT | XML_PARSE_NOCDATA | XML_PARSE_HUGE | XML_PARSE_NONET;
    const auto parser = MakeParser(Options);
    PlainDocument document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", Options));
    Require(document && parser->nsWellFormed != 0, "the document uses a prefix or an entity that it does not declare");
    return document;
}

/// These would be loaded while compiling, before there is a context that could forbid it.
void RequireSelfContained(xmlDoc& stylesheet) {
    ForEachElement(xmlDocGetRootElement(&stylesheet), [](const xmlNode* element) {
        const bool isXslt = element->ns != nullptr && AsView(element->ns->href) == AsView(XSLT_NAMESPACE);
        Require(!isXslt || (AsView(element->name) != "import" && AsView(element->name) != "include"),
                "a stylesheet cannot read other stylesheets");
    });
}

Stylesheet Compile(const std::string& text) {
    PlainDocument document = ParsePlain(text);
    RequireSelfContained(*document);
    Stylesheet stylesheet(xsltParseStylesheetDoc(document.get()));
    Require(stylesheet != nullptr, "the stylesheet is broken");
    static_cast<void>(document.release());  // the stylesheet has taken it
    Require(stylesheet->errors == 0, "the stylesheet is broken");
    return stylesheet;
}

PlainDocument Apply(xsltStylesheet* stylesheet, xmlDoc* source) {
    const Owned<xsltSecurityPrefs, xsltFreeSecurityPrefs> nothingAllowed(Allocated(xsltNewSecurityPrefs()));
    for (const xsltSecurityOption access :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
          XSLT_SECPREF_WRITE_NETWORK}) {
        xsltSetSecurityPrefs(nothingAllowed.get(), access, xsltSecurityForbid);
    }
    const Owned<xsltTransformContext, xsltFreeTransformContext> run(
        Allocated(xsltNewTransformContext(stylesheet, source)));
    xsltSetCtxtSecurityPrefs(nothingAllowed.get(), run.get());
    run->maxTemplateDepth = MaxTemplateDepth;

    PlainDocument result(xsltApplyStylesheetUser(stylesheet, source, nullptr, nullptr, nullptr, run.get()));
    Require(result && run->state == XSLT_STATE_OK, "the transformation failed");
    return result;
}

std::string Serialize(xmlDoc* result, xsltStylesheet* stylesheet) {
    const Override<int> indents(xmlIndentTreeOutput, 1);
    const Override<const char*> indentation(xmlTreeIndentString, "  ");
    const Override<int> spellsOutEmptyTags(xmlSaveNoEmptyTags, 0);

    xmlChar* bytes = nullptr;
    int length = 0;
    const int status = xsltSaveResultToString(&bytes, &length, result, stylesheet);
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, XmlFree());
    Require(status == 0, "the result cannot be written");
    return {AsChars(bytes), static_cast<std::size_t>(length)};
}

/// libxslt does not free its tables when it is unloaded, and a host may be using them, so they are not ours to free
/// either. It is kept in the process instead, where the next load of this library finds them again.
void SetUpLibxslt() {
    xsltInitGlobals();
    xsltInit();
    if (Dl_info library{}; dladdr(reinterpret_cast<void*>(&xsltInit), &library) != 0) {
        dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

std::string Transform(const std::string& source, const std::string& stylesheet) {
    const Isolation isolation;
    // libxslt would do this by itself, but not safely if two threads come first at once.
    [[maybe_unused]] static const bool isInitialized = (SetUpLibxslt(), true);
    const BorrowedHook<XsltMessages> silence;
    const Stylesheet compiled = Compile(stylesheet);
    const PlainDocument result = Apply(compiled.get(), ParsePlain(source).get());
    return Serialize(result.get(), compiled.get());
}

}  // namespace Platform::Xml
