#pragma once

#include <string>

#include "DrevanVelkor/CommonBase.h"
#include "DrevanVelkor/RefPointer.h"

namespace DOM {

class ImpNode;
class WinNamedNodeMap;

/// Attributes, entities or notations by name. Ownership, failure and threads are as for ImpNode. An empty result always
/// means that there is no such member.
class DREVAN_PUBLIC ImpNamedNodeMap : public CommonBase {
public:
    ~ImpNamedNodeMap() override;

    virtual int getLength();
    virtual RefPointer<ImpNode> getNamedItem(const std::wstring& name);

    /// Returns the node that was added, not the one that it replaced.
    virtual RefPointer<ImpNode> setNamedItem(RefPointer<ImpNode> node);
    virtual RefPointer<ImpNode> removeNamedItem(const std::wstring& name);
    virtual RefPointer<ImpNode> item(int index);
    virtual RefPointer<ImpNode> getNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName);

    /// Throws NOT_SUPPORTED_ERR.
    virtual RefPointer<ImpNode> setNamedItemNS(RefPointer<ImpNode> node);

    /// Works, unlike setNamedItemNS, and returns the node removed.
    virtual RefPointer<ImpNode> removeNamedItemNS(const std::wstring& namespaceURI, const std::wstring& localName);

    // The rest is the library's own; a host cannot link to it.
    ImpNamedNodeMap();
    explicit ImpNamedNodeMap(RefPointer<CommonBase> partner);
    static WinNamedNodeMap* castToWinNamedNodeMap(const RefPointer<CommonBase>& partner);

private:
    RefPointer<CommonBase> m_partner;
};

}  // namespace DOM
