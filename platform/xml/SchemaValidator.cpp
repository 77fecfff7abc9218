#include "platform/xml/SchemaValidator.h"

#include "platform/xml/DefaultCharges.h"
#include "platform/xml/NodeFunctionSwitch.h"
#include "platform/xml/Verdict.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

/// The validator fills in defaults with nodes of libxml2's making, which are not Nodes and must not stay. The engine's
/// own are told from them by a mark in the field that will later hold their handles.
class Additions {
public:
    explicit Additions(xmlNode* top) : m_top(top) {
        ForEachNode(top, [this](xmlNode* node) { node->_private = this; });
    }

    Additions(const Additions&) = delete;
    Additions& operator=(const Additions&) = delete;

    ~Additions() {
        Extract();
        while (m_nodes != nullptr) {
            xmlFreeNode(std::exchange(m_nodes, m_nodes->next));
        }
        xmlFreeNsList(m_declarations);
    }

    /// An attribute as soon as it is made, so that the next one is added behind the element's own attributes, not
    /// behind all the defaults before it.
    void Take(xmlNode* attribute) noexcept {
        if (attribute->prev != nullptr) {
            attribute->prev->next = nullptr;
        } else {
            attribute->parent->properties = nullptr;
        }
        attribute->prev = nullptr;
        Keep(attribute);
    }

    /// Puts Nodes in their places.
    void Adopt(bool withElementDefaults) {
        Extract();
        xmlNode* adopted = nullptr;  // the last attribute, behind which the next of the same element goes
        for (xmlNode* added = m_nodes; added != nullptr; added = added->next) {
            Document& document = DocumentOf(added->parent);
            if (added->type == XML_ATTRIBUTE_NODE) {
                const Name name(AsView(added->ns != nullptr ? added->ns->prefix : nullptr), AsView(added->name),
                                AsView(added->ns != nullptr ? added->ns->href : nullptr));
                adopted = AddAttribute(added->parent, MakeAttribute(document, name, ValueOf(added)),
                                       adopted != nullptr && adopted->parent == added->parent ? adopted : nullptr);
                Details(adopted).isDefaulted = true;
            } else if (withElementDefaults && !AsView(added->content).empty()) {
                Append(added->parent, MakeDataNode(document, XML_TEXT_NODE, AsView(added->content)));
            }
        }
    }

private:
    /// Takes the additions out of the tree and the marks off it. An addition keeps its `parent`.
    void Extract() noexcept {
        if (m_top->_private == nullptr) {
            return;
        }
        ForEachElement(m_top, [this](xmlNode* element) {
            ExtractDeclarations(element);
            if (xmlNode* const text = element->last; text != nullptr && text->_private == nullptr) {
                Unlink(text);
                text->parent = element;
                Keep(text);
            }
        });
        ForEachNode(m_top, [](xmlNode* node) { node->_private = nullptr; });
    }

    void Keep(xmlNode* chain) noexcept {
        for (*m_end = chain; *m_end != nullptr;) {
            m_end = &(*m_end)->next;
        }
    }

    void ExtractDeclarations(xmlNode* element) noexcept {
        for (xmlNs** link = &element->nsDef; *link != nullptr;) {
            if (xmlNs* const record = *link; record->_private == nullptr) {
                *link = std::exchange(record->next, std::exchange(m_declarations, record));
            } else {
                link = &record->next;
            }
        }
    }

    xmlNode* m_top;
    xmlNode* m_nodes = nullptr;
    xmlNode** m_end = &m_nodes;
    xmlNs* m_declarations = nullptr;
};

/// libxml2 names each node that it makes to the calling thread's own function, while the switch for such functions is
/// on. The validator makes nodes for defaults and for nothing else.
class NodeWatch {
public:
    NodeWatch(Additions& additions, DefaultCharges& charges)
        : m_additions(additions),
          m_charges(charges),
          m_current(current, this),
          m_function(xmlRegisterNodeDefaultValue, &Made) {}
    NodeWatch(const NodeWatch&) = delete;
    NodeWatch& operator=(const NodeWatch&) = delete;

private:
    static void Made(xmlNode* node) noexcept {
        if (node->type == XML_ATTRIBUTE_NODE) {
            current->m_additions.Take(node);
        }
        current->m_charges.Made(node);
    }

    static inline thread_local NodeWatch* current = nullptr;

    Additions& m_additions;
    DefaultCharges& m_charges;
    Override<NodeWatch*> m_current;
    Override<xmlRegisterNodeFunc> m_function;  ///< this thread's; libxml2 2.9's xmlRegisterNodeDefault sets its main's
    NodeFunctionSwitch m_switch;
};

void NoteIds(xmlNode* top) {
    IdIndex& index = DocumentOf(top).idIndex;
    ForEachElement(top, [&](xmlNode* element) {
        ForEachAttribute(element, [&](xmlNode* attribute) {
            if (AsXmlAttr(attribute)->atype == XML_ATTRIBUTE_ID) {
                index.Declare(NameOf(element).Qualified(), NameOf(attribute).Qualified());
            }
        });
    });
}

}  // namespace

void ValidateAgainstSchema(xmlNode* element, const SchemaSet& schemas, bool fillsElementDefaults, Budget& budget) {
    const Verdict verdict(*element->doc);
    const Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(
        Allocated(xmlSchemaNewValidCtxt(schemas.Compiled())));
    xmlSchemaSetValidOptions(validator.get(), XML_SCHEMA_VAL_VC_I_CREATE);

    // The charges end first, so that a stop has put the tree back before the additions are taken out of it.
    Additions additions(element);
    DefaultCharges charges(element, budget);
    bool isValid = false;
    {
        const NodeWatch watch(additions, charges);
        isValid = xmlSchemaValidateOneElement(validator.get(), element) == 0;
    }
    charges.Settle();
    verdict.Require(isValid);
    additions.Adopt(fillsElementDefaults);
    NoteIds(element);
}

}  // namespace Platform::Xml
