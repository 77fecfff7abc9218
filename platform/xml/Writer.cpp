/*
 * Turns a tree into XML text in one of three forms: as a string, as a file, or as the bare data
 * that XPath sees. Writer hands Enter and Leave to Walk, which calls Leave just for nodes whose
 * Enter returned true; start and end tags, and the namespace scope that opens and closes with
 * them, stay paired that way. XmlOf and DataOf collect the text in memory, while Save streams it
 * into an OutputFile and commits that after the last flush.
 */
#include "platform/xml/Writer.h"

#include "platform/xml/Failure.h"
#include "platform/xml/Namespaces.h"
#include "platform/xml/Output.h"
#include "platform/xml/OutputFile.h"
#include "platform/xml/Walk.h"
#include "platform/xml/XmlDeclaration.h"

namespace Platform::Xml {
namespace {

// White space that a reader would normalise away is escaped too.
constexpr const char* SpecialInText = "&<>\r";
constexpr const char* SpecialInAttribute = "&<>\"\t\r\n";
constexpr const char* SpecialInSpelledSpace = " \t\r\n";

/// A carriage return reads back only from a reference, and white space that holds one reads back as a text that spells
/// out all of it; so such space is written as that text is, and reads back the same again.
bool NeedsSpellingOut(std::string_view space) {
    return space.find('\r') != std::string_view::npos;
}

// Text and File differ in the XML declaration's encoding alone. Data also writes defaulted
// attributes and the content of entities, and leaves out hidden space and the prolog.
enum class Form { Text, File, Data };

class Writer {
public:
    Writer(Output& output, Form form) : m_out(output), m_form(form) {}

    void Write(xmlNode* top) {
        m_top = top;
        Walk(
            top, [this](xmlNode* node) { return Enter(node); }, [this](xmlNode* node) { Leave(node); });
    }

private:
    /// Returns true when the node's children and its end are still to be written.
    bool Enter(xmlNode* node) {
        m_out.FlushIfFull();
        // The space in front of the top node lies outside what was asked for.
        if (node != m_top) {
            WriteSpace(Details(node).spaceBefore);
        }
        switch (node->type) {
        case XML_DOCUMENT_NODE:
        case XML_DOCUMENT_FRAG_NODE: return true;
        case XML_ELEMENT_NODE: return WriteStartTag(node);
        case XML_ATTRIBUTE_NODE: WriteAttribute(NameOf(node).Prefix(), node); break;
        case XML_TEXT_NODE: WriteText(node); break;
        case XML_CDATA_SECTION_NODE: WriteSection(AsView(node->content)); break;
        case XML_COMMENT_NODE: WriteEnclosed("<!--", AsView(node->content), "-->"); break;
        case XML_PI_NODE: WriteInstruction(NameOf(node).Qualified(), AsView(node->content)); break;
        case XML_ENTITY_REF_NODE: WriteReference(node, SpecialInText); break;
        default: WritePrologPart(node);
        }
        return false;
    }

    void Leave(xmlNode* node) {
        // Hidden space behind the last child belongs before the end tag.
        WriteSpace(SpaceAtEnd(node));
        if (node->type == XML_ELEMENT_NODE) {
            WriteEnclosed("</", NameOf(node).Qualified(), ">");
            m_scope.Leave();
        }
    }

    bool WriteStartTag(xmlNode* element) {
        m_out.Literal('<');
        m_out.Literal(NameOf(element).Qualified());
        m_scope.Enter(element);
        // Prefixes declared above the top element would be missing from a text that stands alone.
        if (element == m_top && m_form == Form::Data) {
            m_scope.Inherit(element);
        }
        WriteNewBindings();
        for (auto* attribute = reinterpret_cast<xmlNode*>(element->properties); attribute != nullptr;
             attribute = attribute->next) {
            WriteAttributeInTag(attribute);
        }
        // Hidden space also rules out the short form in Data, where it is not written: an element
        // that holds just a hidden line break then comes out as a start and an end tag with
        // nothing between.
        if (element->children == nullptr && Details(element).spaceAtEnd.IsEmpty() && !Details(element).hasEndTag) {
            m_out.Literal("/>");
            // Returning false means that Leave is not called, so the scope is closed here.
            m_scope.Leave();
            return false;
        }
        m_out.Literal('>');
        return true;
    }

    void WriteNewBindings() {
        m_scope.ForEachNewBinding([this](const NamespaceScope::Binding& binding) {
            WriteEnclosed(binding.prefix.empty() ? " xmlns" : " xmlns:", binding.prefix, "=\"");
            m_out.Escaped(binding.uri.data(), SpecialInAttribute);
            m_out.Literal('"');
        });
    }

    void WriteAttributeInTag(xmlNode* attribute) {
        // A reader with the same DTD adds these again.
        if (Details(attribute).isDefaulted && m_form != Form::Data) {
            return;
        }
        // Asking for the prefix may add a binding, which has to be written before the attribute
        // that uses it. An attribute without a namespace keeps the prefix in its own name.
        const std::string_view prefix =
            attribute->ns != nullptr ? m_scope.PrefixFor(attribute) : NameOf(attribute).Prefix();
        WriteNewBindings();
        m_out.Literal(' ');
        WriteAttribute(prefix, attribute);
    }

    void WriteAttribute(std::string_view prefix, xmlNode* attribute) {
        if (!prefix.empty()) {
            m_out.Literal(prefix);
            m_out.Literal(':');
        }
        m_out.Literal(NameOf(attribute).Local());
        m_out.Literal("=\"");
        for (xmlNode* part = attribute->children; part != nullptr; part = part->next) {
            if (part->type == XML_TEXT_NODE) {
                m_out.Escaped(AsChars(part->content), SpecialInAttribute);
            } else {
                WriteReference(part, SpecialInAttribute);
            }
        }
        m_out.Literal('"');
    }

    void WriteText(xmlNode* text) {
        const std::string_view content = AsView(text->content);
        // Blank text that was spelled out, or holds a carriage return, has all its white space
        // escaped; other text keeps its spaces, tabs and line feeds as they are.
        const bool staysSpelledOut = IsBlank(content) && (Details(text).spellsOutSpace || NeedsSpellingOut(content));
        m_out.Escaped(AsChars(text->content), staysSpelledOut ? SpecialInSpelledSpace : SpecialInText);
    }

    /// A section cannot hold its own end mark, so it is closed and reopened at each.
    void WriteSection(std::string_view data) {
        m_out.Literal("<![CDATA[");
        std::size_t written = 0;
        // For "a]]>b" the mark is found at 1: "a]]" goes into the first section, `written` becomes
        // 3, and the next section starts with ">b".
        for (std::size_t at = data.find("]]>"); at != std::string_view::npos; at = data.find("]]>", at + 1)) {
            m_out.Literal(data.substr(written, at + 2 - written));
            m_out.Literal("]]><![CDATA[");
            written = at + 2;
        }
        m_out.Literal(data.substr(written));
        m_out.Literal("]]>");
    }

    void WriteInstruction(std::string_view target, std::string_view data) {
        WriteEnclosed("<?", target, data.empty() ? "" : " ");
        WriteEnclosed("", data, "?>");
    }

    void WriteReference(xmlNode* reference, const char* special) {
        // libxml2 keeps the entity's declaration below the reference, and its content is what is
        // written. A reference without one stays a reference.
        if (m_form == Form::Data && reference->children != nullptr) {
            m_out.Escaped(AsChars(reference->children->content), special);
        } else {
            WriteEnclosed("&", NameOf(reference).Qualified(), ";");
        }
    }

    /// An entity or a notation has no text apart from its document type's.
    void WritePrologPart(xmlNode* node) {
        if (m_form == Form::Data || !HasContent(node)) {
            return;
        }
        const std::string_view content = AsView(node->content);
        if (node->type == XML_DOCUMENT_TYPE_NODE) {
            m_out.Literal(content);
        } else {
            WriteInstruction("xml", m_form == Form::File ? std::string(content) : WithoutEncoding(content));
        }
    }

    void WriteSpace(const HiddenSpace& space) {
        if (m_form == Form::Data) {
            return;
        }
        // Takes two passes, since a carriage return in the last run decides how the first is
        // written.
        bool isSpelledOut = false;
        space.ForEachRun([&](std::string_view run) { isSpelledOut = isSpelledOut || NeedsSpellingOut(run); });
        space.ForEachRun([&](const std::string& run) {
            if (isSpelledOut) {
                m_out.Escaped(run.c_str(), SpecialInSpelledSpace);
            } else {
                m_out.Literal(run);
            }
        });
    }

    void WriteEnclosed(std::string_view opening, std::string_view text, std::string_view closing) {
        m_out.Literal(opening);
        m_out.Literal(text);
        m_out.Literal(closing);
    }

    Output& m_out;
    Form m_form;
    xmlNode* m_top = nullptr;
    NamespaceScope m_scope;
};

/// A reason as a host reads it: with the path, as one sentence.
std::string SaidOf(const Location& location, std::string_view reason) {
    // The sentence gets its full stop below, so "Access denied." must not end in two.
    if (reason.ends_with('.')) {
        reason.remove_suffix(1);
    }
    return "Cannot write \"" + location.Text() + "\": " + std::string(reason) + ".";
}

std::string Collect(xmlNode* node, Form form) {
    Output output;
    Writer(output, form).Write(node);
    return output.Take();
}

}  // namespace

std::string XmlOf(xmlNode* node) {
    return Collect(node, Form::Text);
}

std::string DataOf(xmlNode* node) {
    return Collect(node, Form::Data);
}

void Save(Document& document, const Location& location) {
    try {
        Require(!location.IsRemote(), "a document can only be saved to a file");
        const xmlNode* const first = document.children;
        // RequireDocumentOrder lets the declaration stand nowhere but first, so looking at one
        // child is enough.
        const bool isDeclared = first != nullptr && first->type == XmlDeclarationType;

        OutputFile file(location.Text());
        try {
            Output output([&](std::string_view bytes) { file.Write(bytes); },
                          isDeclared ? DeclaredEncoding(AsView(first->content)) : std::string_view());
            Writer(output, Form::File).Write(document.AsNode());
            // What is still buffered must reach the file before the commit, or its end would be
            // missing.
            output.Flush();
            file.Commit();
        } catch (Failure& failure) {
            // Discard gets the bare reason; the outer handler then adds the path, as it also does
            // for a remote location.
            file.Discard(failure.reason);
            throw;
        }
    } catch (Failure& failure) {
        failure.reason = SaidOf(location, failure.reason);
        throw;
    }
}

}  // namespace Platform::Xml
