#pragma once

#include <cstddef>
#include <string>

#include "DrevanVelkor/EventTargetImpl.h"

namespace DOM {

class ImpDocument;
class ImpNamedNodeMap;
class ImpNodeList;
class WinNode;

enum NodeType : int {
    ELEMENT_NODE = 1,
    ATTRIBUTE_NODE = 2,
    TEXT_NODE = 3,
    CDATA_SECTION_NODE = 4,
    ENTITY_REFERENCE_NODE = 5,
    ENTITY_NODE = 6,
    PROCESSING_INSTRUCTION_NODE = 7,
    COMMENT_NODE = 8,
    DOCUMENT_NODE = 9,
    DOCUMENT_TYPE_NODE = 10,
    DOCUMENT_FRAGMENT_NODE = 11,
    NOTATION_NODE = 12,
};

/// A node of a document, and the base of the classes for each kind of node. The order of the virtual operations of all
/// these classes is part of the library's binary interface.
///
/// Ownership: every call that returns a node, list or map makes a new object, so addresses say nothing about identity.
/// Any such object keeps its document alive, and releasing it never changes the document. A string result is a new
/// string placed in the caller's `holder`; the reference returned is good for as long as that string is held.
///
/// Strings are UTF-16, one unit in each wchar_t, and an argument ends at its first NUL.
///
/// Failure: an operation throws IDOMException with INVALID_ACCESS_ERR and changes nothing, unless it says otherwise.
///
/// Threads: a document and all that stands for its parts belong to one thread at a time, but any thread may release.
class DREVAN_PUBLIC ImpNode : public EventTargetImpl {
public:
    ~ImpNode() override;

    /// Nodes take no listeners: both throw NOT_SUPPORTED_ERR.
    void addEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override;
    void removeEventListener(std::wstring type, const RefPointer<EventListener>& listener, bool useCapture) override;

    /// These give an empty holder both when there is no such node and when they fail. The child list is live.
    virtual RefPointer<ImpNode> getParentNode();
    virtual RefPointer<ImpNodeList> getChildNodes();
    virtual RefPointer<ImpNode> getFirstChild();
    virtual RefPointer<ImpNode> getLastChild();
    virtual RefPointer<ImpNode> getPreviousSibling();
    virtual RefPointer<ImpNode> getNextSibling();

    /// The same content as the document that the host made, but with default settings, no schemas and no callback.
    /// Empty for a document, and on failure.
    virtual RefPointer<ImpDocument> getOwnerDocument();

    /// A copy outside the tree; empty on failure.
    virtual RefPointer<ImpNode> cloneNode(bool deep);

    /// An element's live map of attributes and namespace declarations; empty for a node without one, and on failure.
    virtual RefPointer<ImpNamedNodeMap> getAttributes();

    /// Each returns the node that came in or, when replacing and removing, the one that went. A refused edit changes
    /// nothing and gives an empty holder. Every argument is needed: an empty `refChild` does not mean "at the end".
    virtual RefPointer<ImpNode> insertBefore(RefPointer<ImpNode> newChild, RefPointer<ImpNode> refChild);
    virtual RefPointer<ImpNode> replaceChild(RefPointer<ImpNode> newChild, RefPointer<ImpNode> oldChild);
    virtual RefPointer<ImpNode> removeChild(RefPointer<ImpNode> oldChild);
    virtual RefPointer<ImpNode> appendChild(RefPointer<ImpNode> newChild);

    /// One of NodeType.
    virtual int getNodeType();
    virtual const std::wstring& getNodeName(RefPointer<std::wstring>& holder);

    /// Empty for the kinds of node that have no value.
    virtual const std::wstring& getNodeValue(RefPointer<std::wstring>& holder);
    virtual void setNodeValue(const std::wstring& value);
    virtual bool hasChildNodes();

    /// Both throw NOT_SUPPORTED_ERR.
    virtual void normalize();
    virtual bool isSupported(const std::wstring& feature, const std::wstring& version);

    virtual const std::wstring& getNamespaceURI(RefPointer<std::wstring>& holder);
    virtual const std::wstring& getPrefix(RefPointer<std::wstring>& holder);

    /// Throws NOT_SUPPORTED_ERR.
    virtual void setPrefix(const std::wstring& prefix);
    virtual const std::wstring& getLocalName(RefPointer<std::wstring>& holder);

    /// The text of the node and its descendants, trimmed in a document that came from `load`. Setting it replaces the
    /// node's content.
    virtual const std::wstring& getText(RefPointer<std::wstring>& holder);
    virtual void setText(const std::wstring& text);

    /// Both throw _com_error for a node that has no attribute map.
    virtual bool hasNamedAttribute(const std::wstring& name);
    virtual bool hasAttributes();

    /// False, with `value` 0, when the attribute's text is not a number that fits. Throws _com_error, leaving `value`
    /// as it was, when there is no such attribute.
    virtual bool getAttributeAsInt(const std::wstring& name, int& value);

    /// XPath 1.0 from this node, with the prefixes that the root element declared when it was loaded or parsed. The
    /// list is a snapshot. A bad expression gives an empty holder, as does a single selection without a match.
    virtual RefPointer<ImpNodeList> selectNodes(const std::wstring& expression);
    virtual RefPointer<ImpNode> selectSingleNode(const std::wstring& expression);

    /// The node and its descendants as XML text.
    virtual const std::wstring& getXml(RefPointer<std::wstring>& holder);

    /// A number for the host's own use, 0 at first. It belongs to this object, not to the node that it stands for.
    virtual void setUserValue(const int& value);
    virtual int getUserValue();

    // The rest is the library's own; a host cannot link to it.
    ImpNode();
    explicit ImpNode(RefPointer<CommonBase> partner);
    void setBackendPartner(RefPointer<CommonBase> partner);
    RefPointer<CommonBase> getBackendPartner() const;
    static WinNode* castToWinNode(const RefPointer<CommonBase>& partner);

    /// Makes the object of the class that fits the backend node's type; empty for an empty holder.
    static RefPointer<ImpNode> wrapNode(RefPointer<CommonBase> node);

    // A walk makes and frees one of these at every step, so they come from a per-thread pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

private:
    RefPointer<CommonBase> m_partner;
    int m_userValue = 0;
};

}  // namespace DOM
