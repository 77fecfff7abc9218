// Random edits on several documents at once, beside a model that is too simple to be wrong.

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "tests/platform/xml/Engine.h"

namespace Engine {
namespace {

// One node of the expected tree. The pointers own nothing, and parent and children must change
// together, as Insert and Detach do.
struct Model {
    DOMNodeType type = NODE_ELEMENT;
    std::string uri, local, data;
    std::map<std::string, std::string> attributes;  ///< by "{uri}local"
    std::vector<Model*> children;
    Model* parent = nullptr;

    // Climbs from the other node through its parents, so a node also contains itself.
    bool Contains(const Model* other) const { return other != nullptr && (other == this || Contains(other->parent)); }
    // Needs a parent, and the iterator is good only until the parent's children change.
    auto Position() const { return std::find(parent->children.begin(), parent->children.end(), this); }

    void Detach() {
        if (parent != nullptr) {
            parent->children.erase(Position());
        }
        parent = nullptr;
    }

    // Detaching first keeps the position right within one parent: moving a before c in [a, b, c]
    // leaves [b, c], then gives [b, a, c]. Here before must be a child of this node and not the
    // child itself, which would have no parent by then.
    void Insert(Model* child, Model* before) {
        child->Detach();
        children.insert(before != nullptr ? before->Position() : children.end(), child);
        child->parent = this;
    }
};

std::string ExpandedName(const std::string& uri, const std::string& local) {
    return "{" + uri + "}" + local;
}

std::string ExpandedName(const Node& node) {
    return ExpandedName(GetText(node, &IXMLDOMNode::get_namespaceURI), GetText(node, &IXMLDOMNode::get_baseName));
}

/// `afterText` is "" to ignore the borders between texts, which XML does not keep.
std::string Describe(const Model& model, const char* afterText) {
    if (model.type == NODE_TEXT) {
        // Texts "te" and "xt" give "te|xt|" with "|" as the ending, but "text" with "", just like
        // a single text.
        return model.data + afterText;
    }
    // An element a in urn:1 that holds "text" becomes "({urn:1}a:text|)". Attributes come sorted
    // by name from the map, so their order in the document does not count.
    std::string text = "(" + ExpandedName(model.uri, model.local);
    for (const auto& [name, value] : model.attributes) {
        text.append(" ").append(name).append("=").append(value);
    }
    text += ":";
    for (const Model* child : model.children) {
        text += Describe(*child, afterText);
    }
    return text + ")";
}

// Lists the node, then its descendants, parents before children: <a><b/></a> gives
// "<a><b/></a>|<b/>". Check compares this walk along siblings with the result of a query.
std::string InDocumentOrder(const Node& node) {
    std::string listed = XmlOf(node);
    for (Node child = Get(node, &IXMLDOMNode::get_firstChild); child;
         child = Get(child, &IXMLDOMNode::get_nextSibling)) {
        listed += "|" + InDocumentOrder(child);
    }
    return listed;
}

// Applies each edit to a real node and to its model, and asserts that both agree. The held nodes
// are the handles that edits start from; they may lie in different documents, inside one another,
// or be the same node twice.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : m_random(seed) {}

    void Step() {
        // A soft limit: with 25 held, a step still creates another one time in five, and otherwise
        // drops one.
        constexpr std::size_t MostHeld = 24;
        if (m_held.size() < 2 || Pick(5) == 0) {
            Create();
        } else if (m_held.size() > MostHeld || Pick(12) == 0) {
            // Only the handle goes. The model stays, since its parent, its children or another
            // handle may still point to it.
            m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(Pick(m_held.size())));
        } else {
            using Edit = void (RandomEdits::*)(const Held&);
            constexpr Edit Edits[] = {&RandomEdits::Move,      &RandomEdits::Move,       &RandomEdits::Move,
                                      &RandomEdits::Exchange,  &RandomEdits::TakeOut,    &RandomEdits::Copy,
                                      &RandomEdits::Split,     &RandomEdits::Attribute,  &RandomEdits::Declare,
                                      &RandomEdits::GoToChild, &RandomEdits::GoToParent, &RandomEdits::Check};
            (this->*Edits[Pick(std::size(Edits))])(AnyHeld());
        }
    }

private:
    // A node and the model that stands for it. An empty one has a null model, so callers test the
    // node before they use it.
    struct Held {
        Node node;
        Model* model;
    };

    // The result is below count, which must not be 0.
    std::size_t Pick(std::size_t count) { return m_random() % count; }
    std::string AnyOf(std::initializer_list<const char*> choices) { return choices.begin()[Pick(choices.size())]; }
    // Returns a copy, so an edit can add to the held nodes without losing its own argument when
    // the vector grows.
    Held AnyHeld() { return m_held[Pick(m_held.size())]; }
    // Each model is allocated on its own, so pointers to it stay good while the vector grows.
    Model* NewModel(Model model = {}) { return m_models.emplace_back(std::make_unique<Model>(std::move(model))).get(); }

    // Gives a qualified name and its namespace, with a prefix only if there is a namespace. The
    // local part is one letter, which lets callers take the last character: "ns1:b" gives "b".
    std::pair<std::string, std::string> AnyName() {
        const std::string uri = AnyOf({"", "urn:1", "urn:2"});
        return {(uri.empty() ? "" : AnyOf({"", "p:", "q:", "ns1:"})) + AnyOf({"a", "b"}), uri};
    }

    Held AnyChild(const Held& parent) {
        if (parent.model->children.empty()) {
            return {};
        }
        // One index serves both sides, which relies on the engine and the model having the same
        // children in the same order.
        const std::size_t index = Pick(parent.model->children.size());
        return {Get(Children(parent.node), &IXMLDOMNodeList::get_item, static_cast<LONG>(index)),
                parent.model->children[index]};
    }

    void Create() {
        // Nodes held from the earlier document stay in use, so later edits also move nodes between
        // documents.
        if (Pick(8) == 0) {
            m_document = Document();
        }
        Model* const model = NewModel();
        if (Pick(3) == 0) {
            model->type = NODE_TEXT;
            // Markup characters, a carriage return and "]]>" survive being written and parsed only
            // if they are escaped.
            model->data = AnyOf({"text", "<&>\r\n", " ", "]]>"});
            m_held.push_back({m_document.MakeText(model->data), model});
        } else {
            const auto [name, uri] = AnyName();
            model->uri = uri;
            model->local = name.substr(name.size() - 1);
            m_held.push_back({m_document.MakeElement(name, uri), model});
        }
    }

    // The rule the engine is held to: only an element takes children, and never itself or one of
    // its ancestors.
    static bool MayInsert(const Held& parent, const Held& child) {
        return parent.model->type == NODE_ELEMENT && !child.model->Contains(parent.model);
    }

    void Move(const Held& parent) {
        const Held child = AnyHeld(), before = Pick(2) == 0 ? AnyChild(parent) : Held();
        ASSERT_EQ(SUCCEEDED(Insert(parent.node, child.node, before.node)), MayInsert(parent, child));
        // Inserting a node before itself must succeed and change nothing. The model has to skip
        // it, because Model::Insert would detach the node and then ask for its position.
        if (MayInsert(parent, child) && child.model != before.model) {
            parent.model->Insert(child.model, before.model);
        }
    }

    void Exchange(const Held& parent) {
        if (const Held child = AnyHeld(), old = AnyChild(parent); old.node) {
            ASSERT_EQ(SUCCEEDED(Replace(parent.node, child.node, old.node)), MayInsert(parent, child));
            if (MayInsert(parent, child) && child.model != old.model) {
                // Replacing is inserting before the old child and then detaching that one: [a,
                // old] becomes [a, new, old], then [a, new].
                parent.model->Insert(child.model, old.model);
                old.model->Detach();
            }
        }
    }

    void TakeOut(const Held& parent) {
        if (const Held child = AnyChild(parent); child.node) {
            ASSERT_EQ(Remove(parent.node, child.node), S_OK);
            child.model->Detach();
        }
    }

    // Copies the whole subtree. The copy itself has no parent, as a cloned node has none.
    Model* CopyOf(const Model& original) {
        Model* const copy =
            NewModel({original.type, original.uri, original.local, original.data, original.attributes, {}});
        for (const Model* child : original.children) {
            copy->Insert(CopyOf(*child), nullptr);
        }
        return copy;
    }

    void Copy(const Held& original) {
        m_held.push_back({Get(original.node, &IXMLDOMNode::cloneNode, VARIANT_TRUE), CopyOf(*original.model)});
    }

    void Split(const Held& text) {
        if (text.model->type != NODE_TEXT) {
            return;
        }
        // Both ends are allowed, so either half may be empty, and an empty text still gives Pick a
        // count of 1. Bytes equal the engine's characters here because all the texts are ASCII.
        const std::size_t offset = Pick(text.model->data.size() + 1);
        Model* const rest = CopyOf(*text.model);
        rest->data.erase(0, offset);
        text.model->data.erase(offset);
        if (Model* const parent = text.model->parent) {
            parent->children.insert(text.model->Position() + 1, rest);
            rest->parent = parent;
        }
        m_held.push_back(
            {AsNode(Get<IXMLDOMText>(text.node.As<IXMLDOMText>(), &IXMLDOMText::splitText, static_cast<LONG>(offset))),
             rest});
    }

    /// One local name for each namespace, so that a qualified name never stands for two attributes.
    void Attribute(const Held& element) {
        if (element.model->type != NODE_ELEMENT) {
            return;
        }
        const auto [start, uri] = AnyName();
        // For "p:a" in urn:1 the suffix is "1" and the local name "a1"; without a namespace it
        // stays "a".
        const std::string suffix = uri.empty() ? "" : uri.substr(4), local = start.substr(start.size() - 1) + suffix;
        if (Pick(4) == 0) {
            Get(Get<IXMLDOMNamedNodeMap>(element.node, &IXMLDOMNode::get_attributes),
                &IXMLDOMNamedNodeMap::removeQualifiedItem, Wide(local).Get(), Wide(uri).Get());
            // The attribute may not exist. Then neither side changes, and the result of the
            // removal above is not looked at.
            element.model->attributes.erase(ExpandedName(uri, local));
            return;
        }
        const std::string value = AnyOf({"", "v", "\"'\t\n<"});
        ASSERT_EQ(AttachAttribute(element.node, m_document.MakeAttribute(start + suffix, uri, value)), S_OK);
        element.model->attributes[ExpandedName(uri, local)] = value;
    }

    /// Whether or not it is accepted, a declaration changes no name.
    void Declare(const Held& element) {
        if (element.model->type == NODE_ELEMENT) {
            // The model records nothing, since Observe reads attributes through "@*", and XPath
            // does not count namespace declarations as attributes.
            SetAttribute(element.node,
                         element.model->uri.empty() ? "xmlns:p" : AnyOf({"xmlns", "xmlns:p", "xmlns:ns1"}),
                         AnyOf({"", "urn:1", "urn:2"}));
        }
    }

    void GoToChild(const Held& parent) {
        if (const Held child = AnyChild(parent); child.node) {
            m_held.push_back(child);
        }
    }

    void GoToParent(const Held& child) {
        const Node parent = Get(child.node, &IXMLDOMNode::get_parentNode);
        ASSERT_EQ(static_cast<bool>(parent), child.model->parent != nullptr);
        if (parent) {
            m_held.push_back({parent, child.model->parent});
        }
    }

    // Builds a model from what the engine reports, to be compared with the expected one through
    // Describe. Data is read for every node, but Describe uses it only for texts.
    Model* Observe(const Node& node) {
        Model* const model = NewModel();
        node->get_nodeType(&model->type);
        model->data = ValueOf(node);
        model->uri = GetText(node, &IXMLDOMNode::get_namespaceURI);
        model->local = GetText(node, &IXMLDOMNode::get_baseName);
        const List attributes = Get<IXMLDOMNodeList>(node, &IXMLDOMNode::selectNodes, Wide("@*").Get());
        for (LONG i = 0; const Node attribute = Get(attributes, &IXMLDOMNodeList::get_item, i); ++i) {
            model->attributes[ExpandedName(attribute)] = ValueOf(attribute);
        }
        for (Node child = Get(node, &IXMLDOMNode::get_firstChild); child;
             child = Get(child, &IXMLDOMNode::get_nextSibling)) {
            model->Insert(Observe(child), nullptr);
        }
        return model;
    }

    void Check(const Held& held) {
        // With "|" the borders between texts count too, so two adjacent texts must not have been
        // merged.
        ASSERT_EQ(Describe(*Observe(held.node), "|"), Describe(*held.model, "|"));
        // Each text matches both halves of the union, yet must be listed once and in document
        // order.
        ASSERT_EQ(SelectAll(held.node, ".//text() | descendant-or-self::node()"), InDocumentOrder(held.node));
        if (held.model->type == NODE_ELEMENT) {
            const std::string xml = XmlOf(held.node);
            // Writing and parsing joins adjacent texts, so their borders are ignored here. Texts
            // of a single space still count and must come back.
            ASSERT_EQ(Describe(*Observe(Select(Parsed(xml, Preserve), "/*")), ""), Describe(*held.model, "")) << xml;
        }
    }

    std::mt19937 m_random;
    Document m_document;
    // Owns every model, observed ones included, until the run ends.
    std::vector<std::unique_ptr<Model>> m_models;
    std::vector<Held> m_held;
};

TEST(RandomEdits, AgreeWithAModelAndParseBack) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RandomEdits edits(seed);
        for (int step = 0; step < 3000; ++step) {
            edits.Step();
            // An ASSERT inside an edit returns only from that edit, so the failure has to be
            // picked up here to stop the run and name the seed and step that repeat it.
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace Engine
