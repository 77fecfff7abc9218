/*
 * Finds children in a linked list by index, walking from whichever is nearest: the child last
 * found, the first or the last. The two Note methods adjust the remembered position around an
 * edit, or drop it when they cannot tell cheaply on which side of the cursor the edit lies.
 */
#include "platform/xml/ChildCursor.h"

#include <cstdlib>

namespace Platform::Xml {

LONG ChildCursor::Length(const xmlNode* parent) {
    if (m_length == Unknown) {
        m_length = 0;
        for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
            ++m_length;
        }
    }
    return m_length;
}

xmlNode* ChildCursor::Item(const xmlNode* parent, LONG index) {
    const LONG last = Length(parent) - 1;
    if (index < 0 || index > last) {
        return nullptr;
    }
    // With 100 children and the cursor at 60, index 20 restarts at the front (20 steps against 40)
    // and index 90 at the back (9 against 30).
    if (m_child == nullptr || index < std::abs(index - m_index)) {
        m_child = parent->children;
        m_index = 0;
    }
    if (last - index < std::abs(index - m_index)) {
        m_child = parent->last;
        m_index = last;
    }
    for (; m_index < index; ++m_index) {
        m_child = m_child->next;
    }
    for (; m_index > index; --m_index) {
        m_child = m_child->prev;
    }
    return m_child;
}

void ChildCursor::NoteInserted(const xmlNode* child) noexcept {
    Shift(child, +1);
}

void ChildCursor::NoteRemoving(const xmlNode* child) noexcept {
    // The cursor must leave the child before it is unlinked. Stepping to the next one adds 1,
    // which Shift takes off again, so the successor is then found under the same index.
    if (child == m_child) {
        m_index += child->next != nullptr ? +1 : -1;
        m_child = child->next != nullptr ? child->next : child->prev;
    }
    Shift(child, -1);
}

void ChildCursor::Shift(const xmlNode* child, LONG step) {
    if (m_length != Unknown) {
        m_length += step;
    }
    // An edit right after the cursor, or at the end of the list, does not move the cursor's index.
    if (m_child == nullptr || child->prev == m_child || child->next == nullptr) {
        return;
    }
    if (child->next == m_child || child->prev == nullptr) {
        m_index += step;
    } else {
        m_child = nullptr;
    }
}

}  // namespace Platform::Xml
