/*
 * Implements the DOM node interface for every kind of node by turning each call into work on the
 * underlying xmlNode. Methods that read or change the tree run under its lock, through Locked,
 * LockedWith or a lock taken by hand; those that need only a node's type or name use Answer alone.
 * Results leave through HandOut, as strings or as node objects. The protected helpers at the end
 * do the work for several of these methods and are open to the derived classes.
 */
#include "platform/xml/NodeObject.h"

#include "platform/xml/AttributeEdits.h"
#include "platform/xml/AttributeList.h"
#include "platform/xml/Clone.h"
#include "platform/xml/NodeLists.h"
#include "platform/xml/NodeMap.h"
#include "platform/xml/NodeText.h"
#include "platform/xml/Selection.h"
#include "platform/xml/TreeEdits.h"
#include "platform/xml/Writer.h"

namespace Platform::Xml {
namespace {

// A document must have its own case: it is not a Node, so NameOf in the default branch would read
// fields that it does not have. The view points at a literal or into the node's name, so it must
// not outlive the node.
std::string_view NodeNameOf(xmlNode* node) {
    switch (node->type) {
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    case XML_DOCUMENT_FRAG_NODE: return "#document-fragment";
    default: return NameOf(node).Qualified();
    }
}

// A document type's content is its source text, which the DOM does not offer as a value.
bool HasData(const xmlNode* node) {
    return HasContent(node) && node->type != XML_DOCUMENT_TYPE_NODE;
}

/// Returns false for a kind of node that has no value.
bool SetValueOf(xmlNode* node, std::wstring_view value) {
    // An attribute needs its own branch, as HasData is false for it.
    if (node->type == XML_ATTRIBUTE_NODE) {
        SetAttributeValue(node, ToXmlText(value));
    } else if (HasData(node)) {
        SetData(node, ToXmlText(value));
    }
    return node->type == XML_ATTRIBUTE_NODE || HasData(node);
}

}  // namespace

HRESULT HandOutValueOf(xmlNode* node, VARIANT* value) {
    if (node != nullptr && node->type == XML_ATTRIBUTE_NODE) {
        HandOut(ValueOf(node), &value->bstrVal);
    } else if (node != nullptr && HasData(node)) {
        HandOut(AsView(node->content), &value->bstrVal);
    } else {
        value->vt = VT_NULL;
        return S_FALSE;
    }
    // Set only after the string is in place: if HandOut threw, the VARIANT would not claim to hold
    // a BSTR.
    value->vt = VT_BSTR;
    return S_OK;
}

// libxml2 numbers the twelve types as the DOM does. A node's type and name never change, so they need no lock.
HRESULT NodeObject::get_nodeType(DOMNodeType* type) {
    return Answer([&] {
        // The declaration's borrowed libxml2 type is 19, which is no DOM type, so it is reported
        // as a processing instruction. An element is 1 in both.
        const xmlElementType own = GetNode()->type;
        *type = own == XmlDeclarationType ? NODE_PROCESSING_INSTRUCTION : static_cast<DOMNodeType>(own);
    });
}

HRESULT NodeObject::get_nodeName(BSTR* name) {
    // The default `method` is filled in at this call, so the helper receives "get_nodeName" and
    // not its own name.
    return GetName(name);
}

HRESULT NodeObject::get_baseName(BSTR* name) {
    return GetNamePart(&Name::Local, name);
}

HRESULT NodeObject::get_prefix(BSTR* prefix) {
    return GetNamePart(&Name::Prefix, prefix);
}

HRESULT NodeObject::get_namespaceURI(BSTR* uri) {
    return GetNamePart(&Name::Uri, uri);
}

HRESULT NodeObject::get_nodeValue(VARIANT* value) {
    return GetValue(value);
}

HRESULT NodeObject::put_nodeValue(VARIANT value) {
    return SetValue(value);
}

HRESULT NodeObject::get_text(BSTR* text) {
    return Locked([&] { HandOut(TextOf(GetNode()), text); });
}

HRESULT NodeObject::put_text(BSTR text) {
    return Locked([&] {
        // Only these two have their children replaced. An attribute or a node with data takes the
        // text as its value, and any other kind, such as a document, is refused. That differs from
        // put_nodeValue, which does nothing for an element.
        if (GetNode()->type == XML_ELEMENT_NODE || GetNode()->type == XML_DOCUMENT_FRAG_NODE) {
            ReplaceChildrenByText(GetNode(), ToXmlText(AsView(text)));
        } else {
            Require(SetValueOf(GetNode(), AsView(text)), "that kind of node cannot be given a text");
        }
    });
}

HRESULT NodeObject::get_xml(BSTR* xml) {
    return Locked([&] { HandOut(XmlOf(GetNode()), xml); });
}

HRESULT NodeObject::get_specified(VARIANT_BOOL* isSpecified) {
    return Locked(
        [&] { *isSpecified = AsFlag(GetNode()->type != XML_ATTRIBUTE_NODE || !Details(GetNode()).isDefaulted); });
}

HRESULT NodeObject::get_parentNode(IXMLDOMNode** parent) {
    return GetRelative(&xmlNode::parent, parent);
}

HRESULT NodeObject::get_firstChild(IXMLDOMNode** child) {
    return Locked([&] { return HandOut(GetNode()->children, child); });
}

HRESULT NodeObject::get_lastChild(IXMLDOMNode** child) {
    return Locked([&] { return HandOut(GetNode()->last, child); });
}

HRESULT NodeObject::get_previousSibling(IXMLDOMNode** sibling) {
    return GetRelative(&xmlNode::prev, sibling);
}

HRESULT NodeObject::get_nextSibling(IXMLDOMNode** sibling) {
    return GetRelative(&xmlNode::next, sibling);
}

HRESULT NodeObject::get_ownerDocument(IXMLDOMDocument** document) {
    return Locked([&] {
        // A document has no owner document, so it answers with null.
        return HandOut(GetNode()->type != XML_DOCUMENT_NODE ? DocumentOf(GetNode()).AsNode() : nullptr, document);
    });
}

HRESULT NodeObject::get_childNodes(IXMLDOMNodeList** children) {
    return Answer([&] { *children = MakeChildList(*this); });
}

HRESULT NodeObject::get_attributes(IXMLDOMNamedNodeMap** attributes) {
    return Answer([&] {
        *attributes = GetNode()->type == XML_ELEMENT_NODE ? MakeNodeMap(*this, XML_ATTRIBUTE_NODE) : nullptr;
        return *attributes != nullptr ? S_OK : S_FALSE;
    });
}

HRESULT NodeObject::hasChildNodes(VARIANT_BOOL* hasChildren) {
    return Locked([&] { *hasChildren = AsFlag(GetNode()->children != nullptr); });
}

HRESULT NodeObject::insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** inserted) {
    return Answer([&] {
        // A `refChild` of any type but VT_DISPATCH, such as VT_NULL, is treated as a null pointer.
        xmlNode* const before = Admit(refChild.vt == VT_DISPATCH ? refChild.pdispVal : nullptr);
        xmlNode* const child = Admit(newChild);
        // LockedWith takes in one node, but here there are two, so both are admitted first and the
        // lock is taken by hand. It is held until the result has been handed out.
        const auto taken = GetLock().Take();
        InsertChild(GetNode(), child, before);
        return HandOut(child, inserted);
    });
}

HRESULT NodeObject::replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced) {
    return Answer([&] {
        xmlNode* const old = Admit(oldChild);
        xmlNode* const child = Admit(newChild);
        const auto taken = GetLock().Take();
        ReplaceChild(GetNode(), child, old);
        // It is the old child that goes back to the caller, not the new one.
        return HandOut(old, replaced);
    });
}

HRESULT NodeObject::removeChild(IXMLDOMNode* oldChild, IXMLDOMNode** removed) {
    return LockedWith(oldChild, [&](xmlNode* child) {
        RemoveChild(GetNode(), child);
        return HandOut(child, removed);
    });
}

HRESULT NodeObject::appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended) {
    return LockedWith(newChild, [&](xmlNode* child) {
        // A null reference node puts the child at the end.
        InsertChild(GetNode(), child, nullptr);
        return HandOut(child, appended);
    });
}

HRESULT NodeObject::cloneNode(VARIANT_BOOL deep, IXMLDOMNode** clone) {
    // Every value but 0 asks for a deep copy, so a caller's 1 works as well as VARIANT_TRUE, which
    // is -1. The copy belongs to the same document.
    return Locked([&] { HandOut(Clone(GetNode(), DocumentOf(GetNode()), deep != VARIANT_FALSE), clone); });
}

HRESULT NodeObject::selectNodes(BSTR expression, IXMLDOMNodeList** nodes) {
    return Locked([&] { SelectNodes(GetNode(), AsView(expression), nodes); });
}

HRESULT NodeObject::selectSingleNode(BSTR expression, IXMLDOMNode** node) {
    return Locked([&] { return SelectFirstNode(GetNode(), AsView(expression), node); });
}

HRESULT NodeObject::GetName(BSTR* name, const char* method) {
    return Answer([&] { HandOut(NodeNameOf(GetNode()), name); }, method);
}

HRESULT NodeObject::GetValue(VARIANT* value, const char* method) {
    // The result is passed on, so that S_FALSE for a node without a value reaches the caller.
    return Locked([&] { return HandOutValueOf(GetNode(), value); }, method);
}

// For a node without a value the DOM asks for no effect, not for an error.
HRESULT NodeObject::SetValue(const VARIANT& value, const char* method) {
    return Locked([&] { SetValueOf(GetNode(), TextIn(value)); }, method);
}

// Reads `content` without looking at the type, so it is meant for kinds that keep their text
// there. For a document type it would return the source text, which GetValue withholds.
HRESULT NodeObject::GetData(BSTR* data, const char* method) {
    return Locked([&] { HandOut(AsView(GetNode()->content), data); }, method);
}

HRESULT NodeObject::SetData(BSTR data, const char* method) {
    // Goes through SetValueOf, which calls the free function SetData; inside this class the plain
    // name would find this method. A false result is dropped, as in SetValue.
    return Locked([&] { SetValueOf(GetNode(), AsView(data)); }, method);
}

HRESULT NodeObject::GetNamePart(std::string_view (Name::*part)() const, BSTR* result, const char* method) {
    return Answer(
        [&] {
            // The document test must come first, since NameOf would treat a document as a Node. A
            // node without a name hands out an empty view instead of calling `part`.
            const bool isNamed = GetNode()->type != XML_DOCUMENT_NODE && NameOf(GetNode());
            HandOut(isNamed ? (NameOf(GetNode()).*part)() : std::string_view(), result);
        },
        method);
}

HRESULT NodeObject::GetRelative(xmlNode* xmlNode::*link, IXMLDOMNode** relative, const char* method) {
    const xmlElementType type = GetNode()->type;
    // In libxml2's layout an attribute's `parent` is its element and its `next` the following
    // attribute, so the raw links would not be null here.
    const bool isMember = type == XML_ATTRIBUTE_NODE || type == XML_ENTITY_NODE || type == XML_NOTATION_NODE;
    // `link` selects the field: get_nextSibling passes &xmlNode::next, so `GetNode()->*link` reads
    // `next`. The type was read before locking, which is fine as it never changes; the links do
    // change and are read inside.
    return Locked([&] { return HandOut(isMember ? nullptr : GetNode()->*link, relative); }, method);
}

}  // namespace Platform::Xml
