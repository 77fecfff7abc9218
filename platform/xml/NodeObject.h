#pragma once

#include "platform/com/ComObject.h"
#include "platform/xml/Handle.h"

namespace Platform::Xml {

/// Fills an out-parameter with a node's value. No node, or a kind that has no value, is VT_NULL with S_FALSE.
HRESULT HandOutValueOf(xmlNode* node, VARIANT* value);

/// IXMLDOMNode, for every kind of node.
class NodeObject : public Handle {
public:
    using Handle::Handle;

    HRESULT get_nodeType(DOMNodeType* type) final;
    HRESULT get_nodeName(BSTR* name) final;
    HRESULT get_baseName(BSTR* name) final;
    HRESULT get_prefix(BSTR* prefix) final;
    HRESULT get_namespaceURI(BSTR* uri) final;
    HRESULT get_nodeValue(VARIANT* value) final;
    HRESULT put_nodeValue(VARIANT value) final;
    HRESULT get_text(BSTR* text) final;
    HRESULT put_text(BSTR text) final;
    HRESULT get_xml(BSTR* xml) final;
    HRESULT get_specified(VARIANT_BOOL* isSpecified) final;

    HRESULT get_parentNode(IXMLDOMNode** parent) final;
    HRESULT get_firstChild(IXMLDOMNode** child) final;
    HRESULT get_lastChild(IXMLDOMNode** child) final;
    HRESULT get_previousSibling(IXMLDOMNode** sibling) final;
    HRESULT get_nextSibling(IXMLDOMNode** sibling) final;
    HRESULT get_ownerDocument(IXMLDOMDocument** document) final;
    HRESULT get_childNodes(IXMLDOMNodeList** children) final;
    HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) final;
    HRESULT hasChildNodes(VARIANT_BOOL* hasChildren) final;

    HRESULT insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** inserted) final;
    HRESULT replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced) final;
    HRESULT removeChild(IXMLDOMNode* oldChild, IXMLDOMNode** removed) final;
    HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended) final;
    HRESULT cloneNode(VARIANT_BOOL deep, IXMLDOMNode** clone) override;

    HRESULT selectNodes(BSTR expression, IXMLDOMNodeList** nodes) final;
    HRESULT selectSingleNode(BSTR expression, IXMLDOMNode** node) final;

protected:
    // What the interfaces of single kinds offer again under other names. `method` is that name.
    HRESULT GetName(BSTR* name, const char* method = __builtin_FUNCTION());
    HRESULT GetValue(VARIANT* value, const char* method = __builtin_FUNCTION());
    HRESULT SetValue(const VARIANT& value, const char* method = __builtin_FUNCTION());
    HRESULT GetData(BSTR* data, const char* method = __builtin_FUNCTION());
    HRESULT SetData(BSTR data, const char* method = __builtin_FUNCTION());

private:
    HRESULT GetNamePart(std::string_view (Name::*part)() const, BSTR* result,
                        const char* method = __builtin_FUNCTION());

    /// Attributes, entities and notations have an owner, but neither a parent nor siblings.
    HRESULT GetRelative(xmlNode* xmlNode::*link, IXMLDOMNode** relative, const char* method = __builtin_FUNCTION());
};

/// The object for one kind of node: it adds `Interface`, and answers for that interface's `Bases` too.
template <typename Interface, typename... Bases>
class NodeOfKind : public NodeObject, public Interface {
public:
    explicit NodeOfKind(xmlNode* node) : NodeObject(node) {}

    void* Find(const IID& wanted) final { return FindInterface<Interface, Bases...>(this, wanted); }
};

}  // namespace Platform::Xml
