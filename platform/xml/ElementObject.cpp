/*
 * Implements the attribute and tag-name methods of an element on top of free functions that edit
 * the tree. Methods that take only names or values run under Locked; those that take an attribute
 * object run under LockedWith, which first brings the argument's tree under the same lock. Names
 * arrive as BSTR and are looked up as UTF-8.
 */
#include "platform/xml/ElementObject.h"

#include "platform/win32/Unicode.h"
#include "platform/xml/AttributeEdits.h"
#include "platform/xml/AttributeList.h"
#include "platform/xml/NodeLists.h"

namespace Platform::Xml {

HRESULT ElementObject::getAttribute(BSTR name, VARIANT* value) {
    return Locked([&] { return HandOutValueOf(AttributeNamed(name), value); });
}

HRESULT ElementObject::setAttribute(BSTR name, VARIANT value) {
    return Locked([&] { SetAttribute(GetNode(), ToXmlText(AsView(name)), ToXmlText(TextIn(value))); });
}

HRESULT ElementObject::removeAttribute(BSTR name) {
    return Locked([&] {
        // Removing an attribute that is absent changes nothing and still succeeds.
        if (xmlNode* const attribute = AttributeNamed(name)) {
            DetachAttribute(attribute);
        }
    });
}

HRESULT ElementObject::getAttributeNode(BSTR name, IXMLDOMAttribute** attribute) {
    return Locked([&] { return HandOut(AttributeNamed(name), attribute); });
}

HRESULT ElementObject::setAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** replaced) {
    return LockedWith(attribute, [&](xmlNode* added) {
        xmlNode* const former = FindAttributeToReplace(GetNode(), added);
        // The former attribute gets its reference before AttachAttribute displaces it, since a
        // detached node that nobody refers to is freed. Without a former one, `replaced` becomes
        // null and the method still returns S_OK.
        HandOut(former, replaced);
        AttachAttribute(GetNode(), added, former);
    });
}

HRESULT ElementObject::removeAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** removed) {
    return LockedWith(attribute, [&](xmlNode* own) {
        Require(own->parent == GetNode(), "the attribute is not this element's");
        // The caller's own reference to the argument keeps the attribute alive between its
        // detachment and HandOut.
        DetachAttribute(own);
        return HandOut(own, removed);
    });
}

HRESULT ElementObject::getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) {
    return Locked([&] { *elements = MakeTagNameList(GetNode(), AsView(name)); });
}

xmlNode* ElementObject::AttributeNamed(BSTR name) const {
    return FindAttribute(GetNode(), ToUtf8(AsView(name)));
}

}  // namespace Platform::Xml
