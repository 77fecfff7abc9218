/*
 * Copies nodes into a document, which may be another than the original's. CloneAlone copies one
 * node with its attributes, and CloneChildren walks the descendants and calls it for each.
 * Attributes go back through Clone, since their value is held in children of their own.
 */
#include "platform/xml/Clone.h"

#include "platform/xml/Document.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

NodePtr CloneAlone(xmlNode* original, Document& document) {
    NodePtr copy = original->type == XML_ATTRIBUTE_NODE ? MakeAttribute(document, NameOf(original), {})
                                                        : MakeNode(document, original->type, NameOf(original));
    if (HasContent(original)) {
        SetContent(copy.get(), AsView(original->content));
    }
    Details(copy.get()).hasEndTag = Details(original).hasEndTag;
    Details(copy.get()).spellsOutSpace = Details(original).spellsOutSpace;

    xmlNode* last = nullptr;
    // For a doctype these are its entities and notations; the deep copy keeps an entity's text.
    ForEachAttribute(original, [&](xmlNode* attribute) {
        last = AddAttribute(copy.get(), Clone(attribute, document, true), last);
        Details(last).isDefaulted = Details(attribute).isDefaulted;
    });
    return copy;
}

}  // namespace

NodePtr Clone(xmlNode* original, Document& document, bool deep) {
    NodePtr copy = CloneAlone(original, document);
    if (deep || (original->type != XML_ELEMENT_NODE && original->type != XML_DOCUMENT_FRAG_NODE)) {
        CloneChildren(original, copy.get());
        UpdateDeclaration(copy.get());
    }
    return copy;
}

void CloneChildren(xmlNode* original, xmlNode* copy) {
    Walk(
        original,
        [&](xmlNode* node) {
            // The walk starts at the original itself, whose copy already exists. The variable copy
            // follows the walk: a node just appended becomes the parent of what comes next, until
            // leaving it climbs back up.
            if (node != original) {
                copy = Append(copy, CloneAlone(node, DocumentOf(copy)));
                Details(copy).spaceBefore.Append(Details(node).spaceBefore);
            }
            return true;
        },
        [&](xmlNode* node) {
            SpaceAtEnd(copy).Append(SpaceAtEnd(node));
            copy = copy->parent;
        });
}

}  // namespace Platform::Xml
