#include "platform/xml/DefaultCharges.h"

#include "platform/xml/AttributeLimit.h"
#include "platform/xml/Strings.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {

void DefaultCharges::Made(xmlNode* node) noexcept {
    if (m_refusal) {
        return;
    }
    try {
        Charge(node);
    } catch (...) {
        m_refusal = std::current_exception();
        m_refused = node;
        m_stop.Stop(m_top);
    }
}

// By now the validator has linked what it made to the element.
void DefaultCharges::Settle() const {
    if (!m_refusal) {
        return;
    }
    try {
        std::rethrow_exception(m_refusal);
    } catch (Failure& failure) {
        xmlNode* const element = ElementAround(m_refused);
        failure.line = element != nullptr ? long{Details(element).sourceLine} : 0;
        throw;
    }
}

void DefaultCharges::Charge(xmlNode* node) {
    if (node->type == XML_ATTRIBUTE_NODE) {
        ChargeAttribute(node);
    } else {
        m_budget.Spend(AsView(node->content).size());
    }
}

// The validator makes the defaults of a tag one after the other, and each has been taken off the tag when it comes
// here.
void DefaultCharges::ChargeAttribute(xmlNode* attribute) {
    if (attribute->parent != m_element) {
        m_element = attribute->parent;
        m_attributeCount = m_declarationCount = m_defaultCount = 0;
        ForEachAttribute(m_element, [this](xmlNode* own) {
            ++(IsNamespaceDeclaration(own) ? m_declarationCount : m_attributeCount);
        });
    }
    AttributeLimit::CheckCount(m_attributeCount + m_declarationCount + ++m_defaultCount);
    m_budget.Spend(AsView(attribute->name).size() + static_cast<std::uint64_t>(m_attributeCount));
}

}  // namespace Platform::Xml
