// Ways through a subtree. None recurses, so a tree may be of any depth.
#pragma once

#include "platform/xml/AttributeList.h"

namespace Platform::Xml {

/// The first node after `node` and its descendants, in document order, within `top`.
inline xmlNode* NextAfterSubtree(xmlNode* node, const xmlNode* top) {
    while (node != top && node->next == nullptr) {
        node = node->parent;
    }
    return node != top ? node->next : nullptr;
}

inline xmlNode* NextInTree(xmlNode* node, const xmlNode* top) {
    return node->children != nullptr ? node->children : NextAfterSubtree(node, top);
}

/// `node` itself or the nearest element above it; null when there is none.
inline xmlNode* ElementAround(xmlNode* node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = node->parent;
    }
    return node;
}

inline xmlNode* TopOf(xmlNode* node) {
    while (node->parent != nullptr) {
        node = node->parent;
    }
    return node;
}

/// Calls `enter` on the way down, and `leave` on the way up for each node whose `enter` returned true. The others are
/// not descended into.
template <typename Enter, typename Leave>
void Walk(xmlNode* top, Enter enter, Leave leave) {
    for (xmlNode* node = top;; node = node->next) {
        bool entered = enter(node);
        while (entered && node->children != nullptr) {
            node = node->children;
            entered = enter(node);
        }
        if (entered) {
            leave(node);
        }
        while (node != top && node->next == nullptr) {
            node = node->parent;
            leave(node);
        }
        if (node == top) {
            return;
        }
    }
}

/// The elements of the subtree in document order, `top` included.
template <typename Visit>
void ForEachElement(xmlNode* top, Visit visit) {
    for (xmlNode* node = top; node != nullptr; node = NextInTree(node, top)) {
        if (node->type == XML_ELEMENT_NODE) {
            visit(node);
        }
    }
}

template <typename Visit>
void ForEachAttribute(xmlNode* owner, Visit visit) {
    for (xmlNode* attribute = FirstAttribute(owner); attribute != nullptr; attribute = NextAttribute(attribute)) {
        visit(attribute);
    }
}

template <typename Visit>
void ForEachChildElement(xmlNode* parent, Visit visit) {
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            visit(child);
        }
    }
}

/// Everything in the subtree, attributes and their texts included.
template <typename Visit>
void ForEachNode(xmlNode* top, const Visit& visit) {
    for (xmlNode* node = top; node != nullptr; node = NextInTree(node, top)) {
        visit(node);
        ForEachAttribute(node, [&](xmlNode* attribute) { ForEachNode(attribute, visit); });
    }
}

}  // namespace Platform::Xml
