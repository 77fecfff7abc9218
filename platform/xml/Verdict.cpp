/*
 * Turns the first error that a libxml2 validator reports into a Failure and holds it until Require
 * throws it. Later errors are dropped, and the destructor empties the tables that validation left
 * on the document.
 */
#include "platform/xml/Verdict.h"

#include <libxml/valid.h>

#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

xmlNode* ElementOf(const xmlError& error, const xmlDoc& document) {
    // An error may point into another tree, such as the schema's own, whose lines are not this
    // document's; then the reported line is used.
    xmlNode* const element = ElementAround(static_cast<xmlNode*>(error.node));
    return element != nullptr && element->doc == &document ? element : nullptr;
}

}  // namespace

Verdict::Verdict(xmlDoc& document)
    : m_document(document), m_isolation([this](const xmlError& error) { Hear(error); }) {}

Verdict::~Verdict() {
    // The pointers are cleared too, or freeing the document would free the tables again.
    xmlFreeIDTable(static_cast<xmlIDTable*>(std::exchange(m_document.ids, nullptr)));
    xmlFreeRefTable(static_cast<xmlRefTable*>(std::exchange(m_document.refs, nullptr)));
    xmlFreeNsList(std::exchange(m_document.oldNs, nullptr));
}

void Verdict::Require(bool isValid) const {
    if (m_firstError || !isValid) {
        throw m_firstError.value_or(Failure{XML_E_NOT_VALID, "The document could not be validated."});
    }
}

void Verdict::Hear(const xmlError& error) {
    if (m_firstError) {
        return;
    }
    xmlNode* const element = ElementOf(error, m_document);
    const bool isUnknownRoot =
        error.code == XML_SCHEMAV_CVC_ELT_1 && element != nullptr && element->parent->type == XML_DOCUMENT_NODE;
    m_firstError = Failure{isUnknownRoot ? XML_E_NO_SCHEMA_FOR_ROOT : XML_E_NOT_VALID, ReasonOf(error),
                           element != nullptr ? long{Details(element).sourceLine} : long{error.line}};
}

}  // namespace Platform::Xml
