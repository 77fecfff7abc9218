#include "platform/xml/AttributeLimit.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

// In libxml2 2.9, which the build requires, the parser keeps five pointers for each attribute of a tag, and two for
// each namespace declaration in scope.
constexpr int AttributeFields = 5;
constexpr int DeclarationFields = 2;
constexpr int Room = AttributeLimit::MaxAttributes * AttributeFields;
constexpr std::uint64_t EntityPairsPerByte = 16;

// libxml2 numbers a version as 10000 times the major number, plus 100 times the minor, plus the release.
constexpr int KnownSeries = 209;
constexpr int ReleasesInSeries = 100;

/// The version of the libxml2 that the process runs, which may be a later series than the one that it was built with.
int RunningVersion() {
    static const int version = [] {
        const char* const text = xmlParserVersion;
        int number = 0;
        std::from_chars(text, text + std::strlen(text), number);
        return number;
    }();
    return version;
}

std::string Limit() {
    return "more than " + std::to_string(AttributeLimit::MaxAttributes) + " attributes";
}

[[noreturn]] void Refuse(const std::string& reason) {
    throw Failure{XML_E_LIMIT_EXCEEDED, reason};
}

[[noreturn]] void RefuseTag() {
    Refuse("A start tag has " + Limit() + ".");
}

/// What begins and ends the markup in which a '<' starts no tag.
constexpr std::pair<std::string_view, std::string_view> Unscanned[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

/// Counts the attributes of the tag at `at` by their '=' outside quotes, and returns the place behind the tag.
std::size_t PastTag(std::string_view text, std::size_t at) {
    int count = 0;
    for (at = text.find_first_of("\"'=>", at); at != std::string_view::npos && text[at] != '>';
         at = text.find_first_of("\"'=>", at + 1)) {
        if (text[at] != '=') {
            at = text.find(text[at], at + 1);
            if (at == std::string_view::npos) {
                break;
            }
        } else if (++count > AttributeLimit::MaxAttributes) {
            RefuseTag();
        }
    }
    return at;
}

}  // namespace

void AttributeLimit::CheckCount(int count) {
    if (count > MaxAttributes) {
        RefuseTag();
    }
}

bool AttributeLimit::KnowsParserTables(int libxml2Version) {
    return libxml2Version / ReleasesInSeries == KnownSeries;
}

AttributeLimit::AttributeLimit() : m_knowsParserTables(KnowsParserTables(RunningVersion())) {}

// A new parser has none yet, and frees what it holds.
void AttributeLimit::Prepare(xmlParserCtxt& parser) {
    if (!m_knowsParserTables) {
        return;
    }
    parser.atts = static_cast<const xmlChar**>(Allocated(xmlMalloc(Room * sizeof(xmlChar*))));
    parser.attallocs = static_cast<int*>(Allocated(xmlMalloc(MaxAttributes * sizeof(int))));
    parser.maxatts = Room;
}

void AttributeLimit::CheckWhileReading(const xmlParserCtxt& parser) const {
    if (!m_knowsParserTables) {
        return;
    }
    const int inScope = m_openScopes.empty() ? 0 : m_openScopes.back();
    if (parser.maxatts > Room || (parser.nsNr - inScope) / DeclarationFields > MaxAttributes) {
        RefuseTag();
    }
}

void AttributeLimit::StartTag(const xmlParserCtxt& parser, int count, bool isInMainParser) {
    CheckCount(count);
    if (isInMainParser && m_knowsParserTables) {
        m_openScopes.push_back(parser.nsNr);
    }
}

void AttributeLimit::EndTag(bool isInMainParser) {
    if (isInMainParser && !m_openScopes.empty()) {
        m_openScopes.pop_back();
    }
}

void AttributeLimit::Declared(const xmlChar* element, const xmlChar* attribute, bool hasDefault) {
    const std::string name(AsView(element));
    Declarations& declarations = m_declared[name];
    if (++declarations.count > MaxAttributes) {
        Refuse("The DTD declares " + Limit() + " for \"" + name + "\".");
    }
    const std::string_view attributeName = AsView(attribute);
    if (hasDefault && (attributeName == "xmlns" || attributeName.starts_with("xmlns:"))) {
        ++declarations.defaultedNamespaces;
        m_defaultsNamespaces = true;
    }
}

std::uint64_t AttributeLimit::WorkOfDefaults(const ParsedName& name, int declarationCount, int attributeCount,
                                             int defaultedCount, bool isInMainParser) const {
    const auto product = [](int a, int b) { return std::uint64_t(a) * std::uint64_t(b); };
    std::uint64_t work = product(defaultedCount, attributeCount);
    if (m_defaultsNamespaces) {
        const std::string local(AsView(name.local));
        const auto found =
            m_declared.find(name.prefix == nullptr ? local : std::string(AsView(name.prefix)) + ":" + local);
        if (found != m_declared.end()) {
            work += product(std::min(found->second.defaultedNamespaces, declarationCount), declarationCount);
        }
    }
    if (!isInMainParser) {
        work += product(declarationCount + attributeCount, declarationCount + attributeCount) / EntityPairsPerByte;
    }
    return work;
}

void AttributeLimit::CheckEntityText(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        const auto unscanned = std::find_if(std::begin(Unscanned), std::end(Unscanned),
                                            [&](const auto& markup) { return rest.starts_with(markup.first); });
        at = unscanned != std::end(Unscanned) ? text.find(unscanned->second, at + unscanned->first.size())
                                              : PastTag(text, at + 1);
    }
}

}  // namespace Platform::Xml
