// The objects of elements and of their attributes.
#pragma once

#include "platform/xml/NodeObject.h"

namespace Platform::Xml {

// Reading the tag name goes through the inherited GetName, as an attribute's name does; what deals
// with attributes is implemented here.
class ElementObject final : public NodeOfKind<IXMLDOMElement> {
public:
    using NodeOfKind::NodeOfKind;

    HRESULT get_tagName(BSTR* name) override { return GetName(name); }
    HRESULT getAttribute(BSTR name, VARIANT* value) override;
    HRESULT setAttribute(BSTR name, VARIANT value) override;
    HRESULT removeAttribute(BSTR name) override;
    HRESULT getAttributeNode(BSTR name, IXMLDOMAttribute** attribute) override;
    HRESULT setAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** replaced) override;
    HRESULT removeAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** removed) override;
    HRESULT getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) override;

private:
    // Null when there is no such attribute: getAttributeNode turns that into S_FALSE, and
    // removeAttribute into a plain success. Call it with the lock held, as it searches the live
    // tree.
    xmlNode* AttributeNamed(BSTR name) const;
};

// Has no state of its own: name and value go through inherited members, which work on the
// attribute's node.
class AttributeObject final : public NodeOfKind<IXMLDOMAttribute> {
public:
    using NodeOfKind::NodeOfKind;

    HRESULT get_name(BSTR* name) override { return GetName(name); }
    HRESULT get_value(VARIANT* value) override { return GetValue(value); }
    HRESULT put_value(VARIANT value) override { return SetValue(value); }
};

}  // namespace Platform::Xml
