// Who owns a node. docs/architecture.md gives the reasons.
//
// A node has a handle only while it, or something below it, is referred to from outside. Each handle holds the handle
// of its keeper: the node's parent or, for the top of a detached subtree, its document. When the top of a tree loses
// its handle, nothing can reach that tree any more, and it is freed.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/com/ComPtr.h"
#include "platform/com/ReferenceCount.h"
#include "platform/xml/ChildCursor.h"
#include "platform/xml/Document.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Msxml.h"

namespace Platform::Xml {

/// The COM object of one node, as far as its life goes. What takes a node is called under that node's lock.
class Handle : public virtual IXMLDOMNode {
public:
    static constexpr IID iid = MakeXmlIid(0);

    explicit Handle(xmlNode* node) : m_node(node), m_lock(DocumentOf(node).lock) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HRESULT QueryInterface(const IID& wanted, void** object) final;
    ULONG AddRef() final { return m_references.Increment(); }
    ULONG Release() final;

    /// Null while the node has none.
    static Handle* Of(const xmlNode* node) { return static_cast<Handle*>(node->_private); }

    static xmlNode* KeeperOf(xmlNode* node);

    /// Keeps a node alive until the matching LetGo.
    static void Hold(xmlNode* node);
    static void LetGo(xmlNode* node) noexcept;

    /// Ends a move: the node's hold passes to its new keeper, which has a handle. A node that was detached and that
    /// nobody refers to is freed, and so is a former keeper that only this node kept alive.
    static void Moved(xmlNode* node, xmlNode* formerKeeper) noexcept;

    /// A new reference to the node's handle.
    static Handle* Acquire(xmlNode* node);

    /// The handle behind an argument of a method. Fails on a null pointer and on an object that is no node.
    static ComPtr<Handle> Behind(IUnknown* argument);

    /// The node behind an argument, which from now on shares this handle's lock. Called without the lock.
    xmlNode* Admit(IUnknown* argument);

    /// Runs the body of an interface method under the lock.
    template <typename Body>
    HRESULT Locked(Body&& body, const char* method = __builtin_FUNCTION()) noexcept {
        const auto taken = m_lock->Take();
        return Answer(body, method);
    }

    /// The same for a method with a node argument, which is passed to the body.
    template <typename Body>
    HRESULT LockedWith(IUnknown* argument, Body&& body, const char* method = __builtin_FUNCTION()) noexcept {
        return Answer(
            [&] {
                xmlNode* const other = Admit(argument);
                const auto taken = m_lock->Take();
                return body(other);
            },
            method);
    }

    xmlNode* GetNode() const { return m_node; }
    TreeLock& GetLock() const { return *m_lock; }

    /// The interface that `wanted` names, without a new reference; null when this kind of node lacks it.
    virtual void* Find(const IID& wanted) = 0;

    // A walk makes and frees one of these at most steps, so they come from a per-thread pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

    ChildCursor childCursor;
    unsigned attributeListVersion = 0;
    /// An element's attributes, once an edit has counted them; every edit of them after that keeps the count.
    static constexpr int UncountedAttributes = -1;
    int attributeCount = UncountedAttributes;

protected:
    virtual ~Handle() = default;

private:
    /// Returns true when that was the last hold; the handle has then left its node, and is the caller's to delete.
    bool DropHold() noexcept;

    xmlNode* const m_node;
    const std::shared_ptr<TreeLock> m_lock;
    ReferenceCount m_references{0};

    /// One for each handle that has this one as its keeper, one for each Hold, and one for each time that the
    /// references have risen from 0. That last is dropped by whoever brings them back to 0, so a handle outlives a
    /// Release that is still waiting for the lock.
    ULONG m_holds = 1;
};

/// A handle of the class that suits the node's type.
Handle* MakeHandle(xmlNode* node);

/// Fills an out-parameter with a node that has the `Interface`. No node is a null result with S_FALSE.
template <typename Interface>
HRESULT HandOut(xmlNode* node, Interface** result) {
    *result = nullptr;
    if (node == nullptr) {
        return S_FALSE;
    }
    if constexpr (std::is_same_v<Interface, IXMLDOMNode>) {
        *result = Handle::Acquire(node);
    } else {
        *result = static_cast<Interface*>(Handle::Acquire(node)->Find(Interface::iid));
    }
    return S_OK;
}

/// The same for a new subtree, which then lives as long as it is referred to.
template <typename Interface>
void HandOut(NodePtr node, Interface** result) {
    HandOut(node.get(), result);
    static_cast<void>(node.release());
}

}  // namespace Platform::Xml
