/*
 * Edits child lists and node data in a fixed order: check, allocate, then change. A move takes the
 * node out of its old parent, makes its subtree part of the new document, links it in and finally
 * tells its handle. TakeOut and PutIn carry hidden space from neighbour to neighbour, and keep the
 * parent's child cursor and the document's ID index informed. Code that links or unlinks children
 * here goes through these two.
 */
#include "platform/xml/TreeEdits.h"

#include "platform/xml/Handle.h"
#include "platform/xml/TreeRules.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

void NoteChangeBelow(xmlNode* parent) {
    DocumentOf(parent).idIndex.NoteEdit();
    if (parent->type == XML_ATTRIBUTE_NODE) {
        // An attribute whose content was changed no longer holds its supplied default.
        Details(parent).isDefaulted = false;
    }
}

/// A default is left out of the output only while whatever supplied it would supply it again.
void SpecifyDefaults(xmlNode* top) {
    ForEachElement(top, [](xmlNode* element) {
        ForEachAttribute(element, [](xmlNode* attribute) { Details(attribute).isDefaulted = false; });
    });
}

void TakeOut(xmlNode* child) {
    xmlNode* const parent = child->parent;
    if (Handle* const handle = Handle::Of(parent)) {
        handle->childCursor.NoteRemoving(child);
    }
    // Has to precede Unlink, since child->next names the sibling that inherits the hidden space.
    SpaceBefore(parent, child->next).TakeInFront(Details(child).spaceBefore);
    Unlink(child);
    NoteChangeBelow(parent);
    if (child->type == XML_DOCUMENT_TYPE_NODE) {
        SpecifyDefaults(parent);
        DocumentOf(parent).lostItsDoctype = true;
    }
}

void PutIn(xmlNode* parent, xmlNode* child, xmlNode* before) {
    // The XML declaration takes no space over, so what stood in front of `before` stays there.
    if (child->type != XmlDeclarationType) {
        Details(child).spaceBefore.TakeInFront(SpaceBefore(parent, before));
    }
    Link(parent, child, before);
    if (Handle* const handle = Handle::Of(parent)) {
        handle->childCursor.NoteInserted(child);
    }
    NoteChangeBelow(parent);
}

void MoveOne(xmlNode* parent, xmlNode* child, xmlNode* before) {
    // Read while the child still has its old parent, because TakeOut clears the way for a new one
    // and Handle::Moved needs both.
    xmlNode* const formerKeeper = Handle::KeeperOf(child);
    if (child->parent != nullptr) {
        TakeOut(child);
    }
    MoveToDocument(child, DocumentOf(parent));
    // What was out of the tree, or was copied from it, when the DOCTYPE went.
    if (DocumentOf(parent).lostItsDoctype) {
        SpecifyDefaults(child);
    }
    DocumentOf(parent).mayBeDeep = true;
    PutIn(parent, child, before);
    Handle::Moved(child, formerKeeper);
}

void Move(xmlNode* parent, xmlNode* child, xmlNode* before) {
    if (child->type != XML_DOCUMENT_FRAG_NODE) {
        MoveOne(parent, child, before);
        return;
    }
    // Each move takes the first child out of the fragment, so the loop ends with the fragment
    // empty. Inserting a and then b in front of the same x gives a, b, x.
    while (child->children != nullptr) {
        MoveOne(parent, child->children, before);
    }
}

void Detach(xmlNode* child) {
    xmlNode* const formerKeeper = child->parent;
    TakeOut(child);
    Handle::Moved(child, formerKeeper);
}

void RequireChild(const xmlNode* parent, const xmlNode* child) {
    Require(child->parent == parent && child->type != XML_ATTRIBUTE_NODE, "the node is not a child of this one");
}

}  // namespace

void InsertChild(xmlNode* parent, xmlNode* child, xmlNode* before) {
    if (before != nullptr) {
        RequireChild(parent, before);
    }
    RequireInsertable(parent, child, before, nullptr);
    // A node in front of itself is already in place. Moving it would unlink the very node that
    // marks the position.
    if (child != before) {
        Move(parent, child, before);
    }
}

void ReplaceChild(xmlNode* parent, xmlNode* child, xmlNode* replaced) {
    RequireChild(parent, replaced);
    RequireInsertable(parent, child, replaced, replaced);
    if (child != replaced) {
        // The replaced node marks the position until the new one is linked, so it goes last.
        Move(parent, child, replaced);
        Detach(replaced);
    }
}

void RemoveChild(xmlNode* parent, xmlNode* child) {
    RequireChild(parent, child);
    RequireEditableChildren(parent);
    Detach(child);
}

void RemoveChildren(xmlNode* parent) noexcept {
    while (parent->children != nullptr) {
        Detach(parent->last);
    }
    // Each detached child left its hidden space to the parent's end, where all of it is dropped at
    // once.
    SpaceAtEnd(parent).Clear();
    NoteChangeBelow(parent);
}

void ReplaceChildrenByText(xmlNode* parent, std::string_view text) {
    // Made before the old children go, so that a failed allocation leaves them in place.
    NodePtr child = text.empty() ? nullptr : MakeDataNode(DocumentOf(parent), XML_TEXT_NODE, text);
    RemoveChildren(parent);
    if (child) {
        PutIn(parent, child.release(), nullptr);
    }
}

void SetData(xmlNode* node, std::string_view data) {
    if (node->parent != nullptr) {
        RequireEditableChildren(node->parent);
    }
    RequireWritableData(node->type, data);
    SetContent(node, data);
    if (node->parent != nullptr) {
        NoteChangeBelow(node->parent);
    }
}

void SplitText(xmlNode* text, std::string_view head, xmlNode* rest) {
    SetData(text, head);
    Details(rest).spellsOutSpace = Details(text).spellsOutSpace;
    if (text->parent != nullptr) {
        MoveOne(text->parent, rest, text->next);
        // Linking gave `rest` the hidden space that stood behind the text. It is handed on to the
        // next sibling, so the two halves stay adjacent: "ab", space, x becomes "a", "b", space,
        // x.
        SpaceBefore(text->parent, rest->next).TakeInFront(Details(rest).spaceBefore);
    }
}

void MoveToDocument(xmlNode* top, Document& document) noexcept {
    if (top->doc == &document) {
        return;
    }
    ForEachNode(top, [&](xmlNode* node) {
        if (Details(node).isIndexed) {
            // The index to forget is the old document's, so this comes before node->doc changes.
            DocumentOf(node).idIndex.Forget();
        }
        Details(node).isIndexed = Details(node).isDefaulted = false;
        node->doc = &document;
    });
}

}  // namespace Platform::Xml
