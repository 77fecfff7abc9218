/*
 * Gathers the text below a node in one walk over it. For each part, the space hidden before it and
 * then its own text go to a joiner, which keeps hidden runs exactly or folds them into one blank,
 * as the document's setting says. Trimming comes last, on the joined string, and xml:space on the
 * node or an ancestor can prevent it.
 */
#include "platform/xml/NodeText.h"

#include "platform/xml/Document.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

bool IsUnderPreservedSpace(xmlNode* node) {
    for (; node != nullptr; node = node->parent) {
        // The nearest element that asks decides, so "default" inside "preserve" gives false.
        if (const auto asked = AsksToPreserveSpace(node)) {
            return *asked;
        }
    }
    return false;
}

class TextJoiner {
public:
    explicit TextJoiner(bool isExact) : m_isExact(isExact) {}

    void Add(std::string_view text) {
        m_text += text;
        // An empty text leaves the flag as it was, so hidden spaces on both sides of it still fold
        // into one: "a", space, "", space, "b" gives "a b".
        m_endsInHiddenSpace = m_endsInHiddenSpace && text.empty();
    }

    void Add(const HiddenSpace& space, const xmlNode* parent) {
        // What stands around the root element is layout, never text.
        if (space.IsEmpty() || parent->type == XML_DOCUMENT_NODE) {
            return;
        }
        if (m_isExact) {
            space.ForEachRun([this](std::string_view run) { m_text += run; });
        } else if (!std::exchange(m_endsInHiddenSpace, true)) {
            m_text += ' ';
        }
    }

    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
    bool m_isExact;
    bool m_endsInHiddenSpace = false;
};

}  // namespace

std::optional<bool> AsksToPreserveSpace(xmlNode* element) {
    const auto value = AttributeValue(element, "xml:space");
    return value == "preserve" || value == "default" ? std::optional(value == "preserve") : std::nullopt;
}

std::string TextOf(xmlNode* node) {
    if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE || node->type == XmlDeclarationType) {
        return AsChars(node->content);
    }
    const bool isExact = DocumentOf(node).preservesSpace;
    TextJoiner joiner(isExact);
    Walk(
        node,
        [&](xmlNode* part) {
            if (part != node) {
                joiner.Add(Details(part).spaceBefore, part->parent);
            }
            if (part->type == XML_TEXT_NODE || part->type == XML_CDATA_SECTION_NODE) {
                joiner.Add(AsView(part->content));
            }
            return true;
        },
        [&](xmlNode* part) { joiner.Add(SpaceAtEnd(part), part); });

    std::string text = joiner.Take();
    // The ancestors are searched last, and only when trimming would change something. `trimmed`
    // points into `text`, so it is copied out.
    if (const std::string_view trimmed = Trimmed(text);
        !isExact && trimmed.size() != text.size() && !IsUnderPreservedSpace(node)) {
        return std::string(trimmed);
    }
    return text;
}

}  // namespace Platform::Xml
