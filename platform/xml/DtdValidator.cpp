/*
 * Judges a built tree against the DTD that a separate parse has produced. ValidateAgainstDtd puts
 * the parsed subsets and standalone flag into the document, because libxml2 looks declarations up
 * through the document it is given. ValidateTree then runs libxml2's checks one by one on a single
 * validation context: first the DTD and the root, then attributes and elements during a walk, and
 * last what needs the whole document.
 */
#include "platform/xml/DtdValidator.h"

#include <libxml/valid.h>

#include "platform/xml/Verdict.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

int ValidateAttribute(xmlValidCtxt* validator, xmlNode* attribute) {
    xmlNode* const element = attribute->parent;
    const std::string value = ValueOf(attribute);
    if (IsNamespaceDeclaration(attribute)) {
        // libxml2 finds the declaration of an xmlns attribute by the element's qualified name, so
        // it needs the element's own prefix: "p" for <p:a xmlns="u">, null for <a>.
        const xmlChar* const prefix = element->ns != nullptr ? element->ns->prefix : nullptr;
        return xmlValidateOneNamespace(validator, element->doc, element, prefix, attribute->nsDef,
                                       AsXml(value.c_str()));
    }
    return xmlValidateOneAttribute(validator, element->doc, element, AsXmlAttr(attribute), AsXml(value.c_str()));
}

/// Piece by piece: xmlValidateDocument would fetch a missing external subset through the process-wide loader, and it
/// compares attribute values in their escaped form.
void ValidateTree(Document& document, const std::optional<Failure>& foundByParser) {
    const Verdict verdict(document);
    const Owned<xmlValidCtxt, xmlFreeValidCtxt> owner(Allocated(xmlNewValidCtxt()));
    xmlValidCtxt* const validator = owner.get();
    verdict.Require(xmlValidateDtdFinal(validator, &document) == 1);
    verdict.Require(xmlValidateRoot(validator, &document) == 1);
    Walk(
        document.Root(),
        [&](xmlNode* node) {
            if (foundByParser && Details(node).sourceLine >= foundByParser->line) {
                throw Failure(*foundByParser);
            }
            ForEachAttribute(node, [&](xmlNode* each) { verdict.Require(ValidateAttribute(validator, each) == 1); });
            return node->type == XML_ELEMENT_NODE;
        },
        [&](xmlNode* element) { verdict.Require(xmlValidateOneElement(validator, &document, element) == 1); });
    // No visited node reached the parser's line, yet its failure still stands, and goes before the
    // closing checks.
    if (foundByParser) {
        throw Failure(*foundByParser);
    }
    // An IDREF may name an ID that comes later in the document, so references can be judged only
    // after the walk.
    verdict.Require(xmlValidateDocumentFinal(validator, &document) == 1);
}

}  // namespace

void ValidateAgainstDtd(Document& document, xmlDoc& parsed, const std::optional<Failure>& foundByParser) {
    // `parsed` must have an internal subset, which is where a DOCTYPE's system identifier is kept.
    // An identifier without a loaded external subset means that declarations are absent, and valid
    // content would be reported as undeclared.
    if (parsed.extSubset == nullptr && parsed.intSubset->SystemID != nullptr) {
        throw Failure{XML_E_NOT_VALID, "The external part of the DTD is needed, but externals are not resolved."};
    }
    const Override<xmlDtd*> internalSubset(document.intSubset, parsed.intSubset);
    const Override<xmlDtd*> externalSubset(document.extSubset, parsed.extSubset);
    const Override<int> standalone(document.standalone, parsed.standalone);
    ValidateTree(document, foundByParser);
}

}  // namespace Platform::Xml
