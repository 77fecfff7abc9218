#pragma once

#include <libxml/tree.h>

#include "platform/win32/Types.h"

namespace Platform::Xml {

/// What a live child list remembers between calls: its length and the child last asked for. Edits keep both true where
/// that costs nothing, so loops over item(i) stay linear even when they insert or remove as they go.
class ChildCursor {
public:
    LONG Length(const xmlNode* parent);

    /// Null when the index is out of range.
    xmlNode* Item(const xmlNode* parent, LONG index);

    /// Each is told while `child` is linked.
    void NoteInserted(const xmlNode* child) noexcept;
    void NoteRemoving(const xmlNode* child) noexcept;

private:
    static constexpr LONG Unknown = -1;

    void Shift(const xmlNode* child, LONG step);

    xmlNode* m_child = nullptr;
    LONG m_index = 0;
    LONG m_length = Unknown;
};

}  // namespace Platform::Xml
