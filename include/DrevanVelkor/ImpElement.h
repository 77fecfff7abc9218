#pragma once

#include "DrevanVelkor/ImpNode.h"

namespace DOM {

class ImpAttr;
class ImpNodeList;
class WinElement;

/// An element. Its attributes are named as they are written, prefix included.
class DREVAN_PUBLIC ImpElement : public ImpNode {
public:
    ~ImpElement() override;

    virtual const std::wstring& getTagName(RefPointer<std::wstring>& holder);

    /// A missing attribute reads as an empty string, and removing it is no failure.
    virtual const std::wstring& getAttribute(const std::wstring& name, RefPointer<std::wstring>& holder);
    virtual void setAttribute(const std::wstring& name, const std::wstring& value);
    virtual void removeAttribute(const std::wstring& name);

    /// These throw NOT_SUPPORTED_ERR. The attribute map can look up and remove by namespace.
    virtual const std::wstring& getAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName,
                                               RefPointer<std::wstring>& holder);
    virtual void setAttributeNS(const std::wstring& namespaceURI, const std::wstring& qualifiedName,
                                const std::wstring& value);
    virtual void removeAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName);

    virtual bool hasAttribute(const std::wstring& name);
    virtual bool hasAttributeNS(const std::wstring& namespaceURI, const std::wstring& localName);

    /// Empty when there is no such attribute.
    virtual RefPointer<ImpAttr> getAttributeNode(const std::wstring& name);

    /// Each returns the attribute that left the element; empty when `newAttr` replaced none.
    virtual RefPointer<ImpAttr> setAttributeNode(RefPointer<ImpAttr> newAttr);
    virtual RefPointer<ImpAttr> removeAttributeNode(RefPointer<ImpAttr> oldAttr);

    /// A snapshot of the descendants with that name, or of all for "*", in document order.
    virtual RefPointer<ImpNodeList> getElementsByTagName(const std::wstring& name);

    /// These throw NOT_SUPPORTED_ERR.
    virtual RefPointer<ImpAttr> getAttributeNodeNS(const std::wstring& namespaceURI, const std::wstring& localName);
    virtual RefPointer<ImpAttr> setAttributeNodeNS(RefPointer<ImpAttr> newAttr);
    virtual RefPointer<ImpNodeList> getElementsByTagNameNS(const std::wstring& namespaceURI,
                                                           const std::wstring& localName);

    // The rest is the library's own; a host cannot link to it.
    ImpElement();
    explicit ImpElement(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    static WinElement* castToWinElement(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
