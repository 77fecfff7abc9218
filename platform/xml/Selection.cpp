#include "platform/xml/Selection.h"

#include <span>

#include "platform/xml/Handle.h"
#include "platform/xml/Namespaces.h"
#include "platform/xml/NodeLists.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

/// The root that XPath sees from one node. libxml2 wants a document there, so a detached tree is lent one.
class Root {
public:
    explicit Root(xmlNode* from) : m_top(TopOf(from)) {
        m_standIn.type = XML_DOCUMENT_NODE;
        m_standIn.doc = &m_standIn;
        if (IsFragment()) {
            m_standIn.children = m_top->children;
            m_standIn.last = m_top->last;
            SetParents(StandIn());
        } else if (m_top->type == XML_ATTRIBUTE_NODE) {
            m_top->parent = StandIn();  // the preceding axis takes for granted that an attribute has one
        } else {
            m_standIn.children = m_standIn.last = m_top;
        }
    }

    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    ~Root() {
        if (IsFragment()) {
            SetParents(m_top);
        } else if (m_top->type == XML_ATTRIBUTE_NODE) {
            m_top->parent = nullptr;
        }
    }

    xmlDoc& Get() { return m_top->type == XML_DOCUMENT_NODE ? *m_top->doc : m_standIn; }

    xmlNode* ToXPath(xmlNode* node) { return node == m_top && IsFragment() ? StandIn() : node; }
    xmlNode* FromXPath(xmlNode* node) { return node != StandIn() ? node : IsFragment() ? m_top : nullptr; }

private:
    bool IsFragment() const { return m_top->type == XML_DOCUMENT_FRAG_NODE; }
    xmlNode* StandIn() { return reinterpret_cast<xmlNode*>(&m_standIn); }

    void SetParents(xmlNode* parent) {
        for (xmlNode* child = m_top->children; child != nullptr; child = child->next) {
            child->parent = parent;
        }
    }

    xmlNode* m_top;
    xmlDoc m_standIn{};
};

/// What the namespace axis yields is a copy of a declaration's record, which names its element in `next`. The prefix
/// xml is in scope without a declaration, and so has no node.
xmlNode* DeclarationFor(const xmlNs& record) {
    return FindDeclaration(reinterpret_cast<xmlNode*>(record.next), AsView(record.prefix));
}

/// libxml2's short cut stops at a fixed depth, and says nothing.
bool IsTooDeepForShortCut(xmlNode* from, std::wstring_view expression) {
    constexpr int ShortCutDepth = 10000;
    const bool staysBelow =
        !expression.starts_with(L'/') && expression.find_first_of(L"| \t\r\n") == std::wstring_view::npos;
    int depth = 0;
    int greatest = 0;
    Walk(
        staysBelow ? from : TopOf(from), [&](xmlNode*) { return (greatest = std::max(greatest, ++depth)) > 0; },
        [&](xmlNode*) { --depth; });
    return greatest >= ShortCutDepth;
}

/// Whether the expression is a name alone that asks for children, which are then found as the child axis finds them,
/// rather than by evaluating.
bool AsksForChildren(const xmlNode& from, std::wstring_view expression) {
    return (from.type == XML_ELEMENT_NODE || from.type == XML_DOCUMENT_NODE || from.type == XML_DOCUMENT_FRAG_NODE) &&
           Selector::IsChildName(expression);
}

/// For a name of ASCII characters.
bool HasName(const xmlNode& node, std::wstring_view name) {
    const xmlChar* own = node.name;
    for (const wchar_t character : name) {
        if (static_cast<wchar_t>(*own++) != character) {
            return false;
        }
    }
    return *own == '\0';
}

/// Calls `take` with each child that the name selects, in document order, until it returns false.
template <typename Take>
void ForEachChildNamed(xmlNode* from, std::wstring_view name, Take take) {
    for (xmlNode* child = from->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr && HasName(*child, name) && !take(child)) {
            return;
        }
    }
}

std::vector<xmlNode*> Evaluate(xmlNode* from, std::wstring_view expression, Selector::Wanted wanted) {
    Document& document = DocumentOf(from);
    if (document.mayBeDeep && Selector::DescendsByShortCut(expression, wanted) &&
        IsTooDeepForShortCut(from, expression)) {
        return Evaluate(from, L"(" + std::wstring(expression) + L")", wanted);
    }
    if (Selector::MayUseIds(expression)) {
        document.idIndex.Refresh();
    }
    Root root(from);
    const Selector::Nodes result = document.selector.Evaluate(root.Get(), root.ToXPath(from), expression, wanted);
    std::vector<xmlNode*> nodes;
    if (const xmlNodeSet* const set = result->nodesetval) {
        for (xmlNode* const found : std::span(set->nodeTab, set->nodeNr)) {
            xmlNode* const node = found->type == XML_NAMESPACE_DECL ? DeclarationFor(*reinterpret_cast<xmlNs*>(found))
                                                                    : root.FromXPath(found);
            if (node != nullptr) {
                nodes.push_back(node);
                if (wanted == Selector::Wanted::First) {
                    break;
                }
            }
        }
    }
    return nodes;
}

}  // namespace

void SelectNodes(xmlNode* from, std::wstring_view expression, IXMLDOMNodeList** nodes) {
    std::vector<xmlNode*> selected;
    if (AsksForChildren(*from, expression)) {
        ForEachChildNamed(from, expression, [&](xmlNode* child) {
            selected.push_back(child);
            return true;
        });
    } else {
        selected = Evaluate(from, expression, Selector::Wanted::All);
    }
    *nodes = MakeSnapshotList(DocumentOf(from), std::move(selected));
}

HRESULT SelectFirstNode(xmlNode* from, std::wstring_view expression, IXMLDOMNode** node) {
    // This is asked after every load, and setting XPath up costs as much as parsing a small document.
    if (from->type == XML_DOCUMENT_NODE && expression == L"//*") {
        return HandOut(DocumentOf(from).Root(), node);
    }
    if (AsksForChildren(*from, expression)) {
        xmlNode* first = nullptr;
        ForEachChildNamed(from, expression, [&](xmlNode* child) {
            first = child;
            return false;
        });
        return HandOut(first, node);
    }
    const std::vector<xmlNode*> nodes = Evaluate(from, expression, Selector::Wanted::First);
    return HandOut(nodes.empty() ? nullptr : nodes.front(), node);
}

}  // namespace Platform::Xml
