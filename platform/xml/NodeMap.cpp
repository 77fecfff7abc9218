/*
 * Implements the named map over an owner's attributes, entities or notations. Access by index and
 * the length go through a cached vector, while lookups by name walk the owner's own list. Edits
 * change that list, not the cache, which is rebuilt when the owner's version number differs. All
 * of this runs under the owner's lock.
 */
#include "platform/xml/NodeMap.h"

#include <algorithm>
#include <optional>

#include "platform/com/ComObject.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/AttributeEdits.h"
#include "platform/xml/NodeLists.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

class NodeMap : public ComObject<IXMLDOMNamedNodeMap, IDispatch> {
public:
    NodeMap(Handle& owner, xmlElementType memberType) : m_owner(&owner), m_memberType(memberType) {}

    HRESULT get_item(LONG index, IXMLDOMNode** node) override {
        return m_owner->Locked([&] { return HandOut(ItemAt(Members(), index), node); });
    }

    HRESULT get_length(LONG* length) override {
        return m_owner->Locked([&] { *length = static_cast<LONG>(Members().size()); });
    }

    HRESULT getNamedItem(BSTR name, IXMLDOMNode** node) override {
        return m_owner->Locked([&] { return HandOut(Find(name), node); });
    }

    HRESULT getQualifiedItem(BSTR baseName, BSTR namespaceUri, IXMLDOMNode** node) override {
        return m_owner->Locked([&] { return HandOut(Find(baseName, namespaceUri), node); });
    }

    HRESULT removeNamedItem(BSTR name, IXMLDOMNode** removed) override {
        return m_owner->Locked([&] { return Remove(Find(name), removed); });
    }

    HRESULT removeQualifiedItem(BSTR baseName, BSTR namespaceUri, IXMLDOMNode** removed) override {
        return m_owner->Locked([&] { return Remove(Find(baseName, namespaceUri), removed); });
    }

    HRESULT setNamedItem(IXMLDOMNode* node, IXMLDOMNode** added) override {
        // The attribute to be replaced, if there is one, is looked up under the same lock as the
        // change, so it cannot go stale in between.
        return m_owner->LockedWith(node, [&](xmlNode* attribute) {
            RequireEditable();
            AttachAttribute(m_owner->GetNode(), attribute, FindAttributeToReplace(m_owner->GetNode(), attribute));
            return HandOut(attribute, added);
        });
    }

private:
    // Refills the cache if the owner's list has changed since the last call: filled at version 4,
    // it serves until the version is 5. Code that adds or removes members must therefore change
    // the version, or this returns pointers to nodes that have left.
    const std::vector<xmlNode*>& Members() {
        if (m_version != m_owner->attributeListVersion) {
            m_members.clear();
            ForEachAttribute(m_owner->GetNode(), [this](xmlNode* member) {
                if (member->type == m_memberType) {
                    m_members.push_back(member);
                }
            });
            // Set last, so that if filling throws, the versions still differ and the next call
            // starts again.
            m_version = m_owner->attributeListVersion;
        }
        return m_members;
    }

    // Returns the first match in list order, or null. The type is tested before the name, since
    // one list can hold both entities and notations.
    template <typename Predicate>
    xmlNode* FindMember(Predicate matches) const {
        xmlNode* member = FirstAttribute(m_owner->GetNode());
        while (member != nullptr && !(member->type == m_memberType && matches(NameOf(member)))) {
            member = NextAttribute(member);
        }
        return member;
    }

    xmlNode* Find(BSTR name) const {
        return FindMember([wanted = ToUtf8(AsView(name))](const Name& each) { return each.Qualified() == wanted; });
    }

    xmlNode* Find(BSTR baseName, BSTR namespaceUri) const {
        return FindMember([local = ToUtf8(AsView(baseName)), uri = ToUtf8(AsView(namespaceUri))](const Name& each) {
            return each.Local() == local && each.Uri() == uri;
        });
    }

    HRESULT Remove(xmlNode* member, IXMLDOMNode** removed) const {
        RequireEditable();
        // Comes before the detaching, so that an exception here leaves the member in place. With
        // no match, `member` is null, nothing is detached and the caller gets HandOut's answer for
        // null.
        const HRESULT result = HandOut(member, removed);
        if (member != nullptr) {
            DetachAttribute(member);
        }
        return result;
    }

    void RequireEditable() const { Require(m_memberType == XML_ATTRIBUTE_NODE, "the map is read-only"); }

    const ComPtr<Handle> m_owner;
    const xmlElementType m_memberType;
    // Empty until the first fill, so no version number of the owner, not even 0, can pass for an
    // up-to-date cache.
    std::optional<unsigned> m_version;
    std::vector<xmlNode*> m_members;
};

}  // namespace

IXMLDOMNamedNodeMap* MakeNodeMap(Handle& owner, xmlElementType memberType) {
    return new NodeMap(owner, memberType);
}

}  // namespace Platform::Xml
