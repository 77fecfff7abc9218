/*
 * Walks the source text ahead of the root element in step with the children the parser has already
 * linked, and adds what they lack: the XML declaration, the document type and the white space
 * between them. The helpers cut what they take off the front of one `text` view, so their calls
 * must follow the order of the text.
 */
#include "platform/xml/Prolog.h"

#include <algorithm>

#include "platform/xml/Doctype.h"
#include "platform/xml/Encoding.h"
#include "platform/xml/Failure.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

// The search starts behind the opening, so a quote is not taken for its own end and `<!-->` does
// not close itself. Without a closing, the rest of the text is used up.
bool SkipEnclosed(std::string_view& text, std::string_view opening, std::string_view closing) {
    if (!text.starts_with(opening)) {
        return false;
    }
    const std::size_t end = text.find(closing, opening.size());
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + closing.size());
    return true;
}

bool SkipCommentOrInstruction(std::string_view& text) {
    return SkipEnclosed(text, "<!--", "-->") || SkipEnclosed(text, "<?", "?>");
}

/// Up to the '>' that matches its '<'.
std::string_view TakeDoctype(std::string_view& text) {
    const std::string_view whole = text;
    int depth = 0;
    // Comments, instructions and quoted literals go whole, so a '>' in them does not count. For
    // `<!DOCTYPE a [<!ELEMENT a ANY>]>` the depth runs 1, 2, 1, 0.
    do {
        if (!SkipCommentOrInstruction(text) && !SkipEnclosed(text, "\"", "\"") && !SkipEnclosed(text, "'", "'")) {
            depth += text.front() == '<' ? 1 : text.front() == '>' ? -1 : 0;
            text.remove_prefix(1);
        }
    } while (depth > 0 && !text.empty());
    return whole.substr(0, whole.size() - text.size());
}

}  // namespace

void CompleteProlog(Document& document, std::string_view text, const xmlDoc& parsed) {
    xmlNode* const parent = document.AsNode();
    xmlNode* next = parent->children;
    SkipByteOrderMark(text);
    // Taken ahead of the loop, where its `<?` would pass for an instruction and move `next` past
    // an unrelated node.
    if (const auto data = TakeDeclaration(text)) {
        Link(parent, MakeDataNode(document, XmlDeclarationType, WithLineFeeds(*data), Name({}, "xml", {})).release(),
             next);
    }
    for (;;) {
        const std::string space = WithLineFeeds(TakeBlanks(text));
        if (text.starts_with("<!DOCTYPE") && parsed.intSubset != nullptr) {
            const std::string_view doctype = TakeDoctype(text);
            // libxml2 takes a subset that follows the '>' for the internal one.
            if (text.starts_with('[')) {
                throw Failure{XML_E_NOT_WELL_FORMED, "The internal subset stands after the '>' of the DOCTYPE."};
            }
            Link(parent, MakeDoctype(document, WithLineFeeds(doctype), parsed).release(), next);
            Details(next != nullptr ? next->prev : parent->last).spaceBefore.Append(space);
            continue;
        }
        SpaceBefore(parent, next).Append(space);
        if (next == nullptr || !SkipCommentOrInstruction(text)) {
            return;
        }
        next = next->next;
    }
}

std::string WithLineFeeds(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a CR LF, while a lone CR becomes LF: `a\r\nb\rc` gives `a\nb\nc`.
        if (!text.substr(i).starts_with("\r\n")) {
            result += text[i] == '\r' ? '\n' : text[i];
        }
    }
    return result;
}

}  // namespace Platform::Xml
