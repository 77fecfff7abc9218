#pragma once

#include <atomic>
#include <string>

#include "DrevanVelkor/EventTargetImpl.h"
#include "platform/com/ComPtr.h"
#include "platform/xml/Msxml.h"

namespace DOM {

class WinDocument;
class WinNamedNodeMap;
class WinNodeList;

/// The backend of a node: each operation is a call or two on MSXML, and nothing is kept between calls. Every derived
/// class adds the interface of its own kind of node. What the operations mean is told in the façade's headers.
class WinNode : public EventTargetImpl {
public:
    WinNode() = default;
    explicit WinNode(ComPtr<IXMLDOMNode> node) : m_node(std::move(node)) {}

    void addEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override;
    void removeEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override;
    virtual const std::wstring& getNodeName(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getNodeValue(RefPointer<std::wstring>& holder);
    virtual void setNodeValue(const std::wstring& value);
    virtual int getNodeType();
    virtual RefPointer<WinNode> getParentNode();
    virtual RefPointer<WinNodeList> getChildNodes();
    virtual RefPointer<WinNode> getFirstChild();
    virtual RefPointer<WinNode> getLastChild();
    virtual RefPointer<WinNode> getPreviousSibling();
    virtual RefPointer<WinNode> getNextSibling();
    virtual RefPointer<WinNamedNodeMap> getAttributes();
    virtual RefPointer<WinDocument> getOwnerDocument();
    virtual RefPointer<WinNode> insertBefore(RefPointer<WinNode> newChild, RefPointer<WinNode> refChild);
    virtual RefPointer<WinNode> replaceChild(RefPointer<WinNode> newChild, RefPointer<WinNode> oldChild);
    virtual RefPointer<WinNode> removeChild(RefPointer<WinNode> oldChild);
    virtual RefPointer<WinNode> appendChild(RefPointer<WinNode> newChild);
    virtual bool hasChildNodes();
    virtual RefPointer<WinNode> cloneNode(bool deep);
    virtual void normalize();
    virtual bool isSupported(const std::wstring& feature, const std::wstring& version);
    virtual const std::wstring& getNamespaceURI(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getPrefix(RefPointer<std::wstring>& holder);
    virtual void setPrefix(const std::wstring& prefix);
    virtual const std::wstring& getLocalName(RefPointer<std::wstring>& holder);
    virtual RefPointer<WinNodeList> selectNodes(const std::wstring& expression);
    virtual RefPointer<WinNode> selectSingleNode(const std::wstring& expression);
    virtual const std::wstring& getText(RefPointer<std::wstring>& holder);
    virtual void setText(const std::wstring& text);
    virtual bool hasNamedAttribute(const std::wstring& name);
    virtual bool hasAttributes();
    virtual bool getAttributeAsInt(const std::wstring& name, int& value);
    virtual const std::wstring& getXml(RefPointer<std::wstring>& holder);

    const ComPtr<IXMLDOMNode>& getMsxmlNode() const noexcept { return m_node; }
    void setMsxmlNode(ComPtr<IXMLDOMNode> node) noexcept {
        m_node = std::move(node);
        m_type.store(UnknownType, std::memory_order_relaxed);
    }

    /// False, with `number` 0, for a value that is no integer.
    static bool variantToInt(int& number, const VARIANT& value);

    /// Makes the object of the class that fits the node's type; empty for an empty pointer.
    static RefPointer<WinNode> wrapNode(ComPtr<IXMLDOMNode> node);

    // A walk makes and frees one of these at every step, so they come from a per-thread pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

protected:
    /// Stands for the node behind `own`, if there is one. A caller that already has its IXMLDOMNode passes that as
    /// `node`, which saves asking for it.
    template <typename Interface>
    WinNode(const ComPtr<Interface>& own, ComPtr<IXMLDOMNode> node)
        : m_node(own && node ? std::move(node) : own.template As<IXMLDOMNode>()) {}

private:
    /// Empty for a node without one, so that using it throws the _com_error that hosts expect of the attribute tests.
    ComPtr<IXMLDOMNamedNodeMap> AttributeMap() const;

    static constexpr int UnknownType = -1;

    ComPtr<IXMLDOMNode> m_node;
    /// A node's type never changes, so it is asked for once. Atomic only because two façades may share this object.
    std::atomic<int> m_type{UnknownType};
};

}  // namespace DOM
