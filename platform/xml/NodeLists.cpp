/*
 * Implements two kinds of node list. A ChildList stores no nodes and asks its parent's cursor on
 * each call, so it follows edits; a SnapshotList keeps a fixed vector and a hold on each node in
 * it. Tag name searches collect their matches first and return them as a snapshot.
 */
#include "platform/xml/NodeLists.h"

#include "platform/com/ComObject.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

class ChildList : public ComObject<IXMLDOMNodeList, IDispatch> {
public:
    explicit ChildList(Handle& parent) : m_parent(&parent) {}

    HRESULT get_item(LONG index, IXMLDOMNode** node) override {
        return m_parent->Locked([&] { return HandOut(m_parent->childCursor.Item(m_parent->GetNode(), index), node); });
    }

    HRESULT get_length(LONG* length) override {
        return m_parent->Locked([&] { *length = m_parent->childCursor.Length(m_parent->GetNode()); });
    }

private:
    // Keeps the parent's object alive, and with it the cursor, which all child lists of that
    // object share.
    const ComPtr<Handle> m_parent;
};

class SnapshotList : public ComObject<IXMLDOMNodeList, IDispatch> {
public:
    SnapshotList(Document& document, std::vector<xmlNode*> nodes) : m_lock(document.lock), m_nodes(std::move(nodes)) {}

    ~SnapshotList() override {
        const auto taken = m_lock->Take();
        // Lets go only of nodes that were really held, should HoldNodes have stopped halfway.
        while (m_held > 0) {
            Handle::LetGo(m_nodes[--m_held]);
        }
    }

    // Not done in the constructor: if Hold threw there, the destructor would not run and the
    // earlier holds would remain.
    void HoldNodes() {
        for (; m_held < m_nodes.size(); ++m_held) {
            Handle::Hold(m_nodes[m_held]);
        }
    }

    HRESULT get_item(LONG index, IXMLDOMNode** node) override {
        const auto taken = m_lock->Take();
        return Answer([&] { return HandOut(ItemAt(m_nodes, index), node); });
    }

    HRESULT get_length(LONG* length) override {
        // The vector never changes after construction, so its size needs no lock.
        return Answer([&] { *length = static_cast<LONG>(m_nodes.size()); });
    }

private:
    const std::shared_ptr<TreeLock> m_lock;
    const std::vector<xmlNode*> m_nodes;
    std::size_t m_held = 0;
};

}  // namespace

IXMLDOMNodeList* MakeChildList(Handle& parent) {
    return new ChildList(parent);
}

IXMLDOMNodeList* MakeSnapshotList(Document& document, std::vector<xmlNode*> nodes) {
    auto list = ComPtr<SnapshotList>::Adopt(new SnapshotList(document, std::move(nodes)));
    list->HoldNodes();
    return list.Detach();
}

IXMLDOMNodeList* MakeTagNameList(xmlNode* top, std::wstring_view name) {
    const std::string wanted = ToUtf8(name);
    std::vector<xmlNode*> elements;
    ForEachElement(top, [&](xmlNode* element) {
        // Elements are matched by qualified name alone, whatever their namespace, and `top` itself
        // is left out.
        if (element != top && (wanted == "*" || NameOf(element).Qualified() == wanted)) {
            elements.push_back(element);
        }
    });
    return MakeSnapshotList(DocumentOf(top), std::move(elements));
}

}  // namespace Platform::Xml
