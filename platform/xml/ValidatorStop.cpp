#include "platform/xml/ValidatorStop.h"

#include "platform/xml/Walk.h"

namespace Platform::Xml {

ValidatorStop::ValidatorStop() {
    m_end.type = XML_ENTITY_REF_NODE;
}

// The validator may have added a default text to the element that it was leaving, which went behind the end.
ValidatorStop::~ValidatorStop() {
    for (const Links& links : m_links) {
        links.element->children = links.children;
        links.element->last = links.last;
        links.element->next = links.next;
    }
    while (xmlNode* const added = m_end.next) {
        m_end.next = added->next;
        xmlFreeNode(added);
    }
}

void ValidatorStop::Stop(xmlNode* top) noexcept {
    if (!m_links.empty()) {
        return;
    }
    try {
        ForEachElement(top, [this](xmlNode* element) {
            m_links.push_back({element, element->children, element->last, element->next});
        });
    } catch (const std::bad_alloc&) {
        m_links.clear();
        return;
    }
    for (const Links& links : m_links) {
        links.element->children = links.element->last = links.element->next = &m_end;
    }
}

}  // namespace Platform::Xml
