// What the defaults that a schema fills in cost the document.
#pragma once

#include <exception>

#include "platform/xml/Budget.h"
#include "platform/xml/ValidatorStop.h"

namespace Platform::Xml {

/// Pays for the nodes with which libxml2's schema validator fills in defaults, out of what the document has left, as
/// the validator makes them: a text for its length, an attribute for its name and for each attribute of its tag, all of
/// which the validator compared it with to find it missing. Namespace declarations it does not compare, but a tag is
/// held to the AttributeLimit with them and its defaults.
/// The validator cannot pass an exception on, so the first refusal stops it, and is thrown once it has given up.
class DefaultCharges {
public:
    DefaultCharges(xmlNode* top, Budget& budget) : m_top(top), m_budget(budget) {}

    /// `node` is one that the validator has just made.
    void Made(xmlNode* node) noexcept;

    /// After the validator: throws the refusal, if there was one, with the line of its element.
    void Settle() const;

private:
    void Charge(xmlNode* node);
    void ChargeAttribute(xmlNode* attribute);

    xmlNode* m_top;
    Budget& m_budget;
    ValidatorStop m_stop;
    xmlNode* m_element = nullptr;  ///< the one whose defaults are being made
    int m_attributeCount = 0;      ///< its own
    int m_declarationCount = 0;
    int m_defaultCount = 0;
    std::exception_ptr m_refusal;
    xmlNode* m_refused = nullptr;
};

}  // namespace Platform::Xml
