/*
 * Creates handles on demand and frees nodes once nothing outside needs them. m_references counts
 * outside references and can change without the lock; m_holds decides about life and changes under
 * it. Acquire and Hold build the chain of handles up to one that exists, while Release and LetGo
 * take it down again from below.
 */
#include "platform/xml/Handle.h"

#include "platform/com/ComObject.h"
#include "platform/com/ObjectPool.h"

namespace Platform::Xml {

void* Handle::operator new(std::size_t size) {
    return TakeBlock(size);
}

void Handle::operator delete(void* object, std::size_t size) noexcept {
    GiveBackBlock(object, size);
}

// A step through a tree asks for the interface of the node's kind, so that is looked for first.
HRESULT Handle::QueryInterface(const IID& wanted, void** object) {
    void* const own = Find(wanted);
    return HandOutInterface(
        this, own != nullptr ? own : FindInterface<IXMLDOMNode, Handle, IDispatch, IUnknown>(this, wanted), object);
}

ULONG Handle::Release() {
    if (const ULONG left = m_references.Decrement(); left != 0) {
        return left;
    }
    auto taken = m_lock->Take();
    // Read before DropHold, which may free the node and with it the way to its keeper.
    xmlNode* const keeper = KeeperOf(m_node);
    if (DropHold()) {
        LetGo(keeper);
        // This handle may be the last owner of the lock.
        taken = {};
        delete this;
    }
    return 0;
}

xmlNode* Handle::KeeperOf(xmlNode* node) {
    // A document has no parent, so its null ends the chain.
    return node->parent != nullptr || node->type == XML_DOCUMENT_NODE ? node->parent : DocumentOf(node).AsNode();
}

void Handle::Hold(xmlNode* node) {
    xmlNode* reached = node;
    try {
        // A new handle starts with one hold, which stands for the handle below it or, at the
        // bottom, for this Hold. If only document D has a handle in D > a > b, holding b makes b
        // and a with one hold each and adds one to D.
        for (; reached != nullptr && Of(reached) == nullptr; reached = KeeperOf(reached)) {
            reached->_private = MakeHandle(reached);
        }
    } catch (...) {
        // Undoes the handles made so far. No existing handle has been given a hold yet, so nothing
        // else needs to be taken back.
        for (; node != reached; node = KeeperOf(node)) {
            delete static_cast<Handle*>(std::exchange(node->_private, nullptr));
        }
        throw;
    }
    if (reached != nullptr) {
        ++Of(reached)->m_holds;
    }
}

void Handle::LetGo(xmlNode* node) noexcept {
    while (node != nullptr) {
        Handle* const handle = Of(node);
        node = KeeperOf(node);
        // A keeper with other holds stays, and so does everything above it.
        if (!handle->DropHold()) {
            return;
        }
        delete handle;
    }
}

void Handle::Moved(xmlNode* node, xmlNode* formerKeeper) noexcept {
    if (Of(node) != nullptr) {
        // The new keeper gains its hold before the former loses one; otherwise a handle above both
        // could be deleted in between.
        ++Of(KeeperOf(node))->m_holds;
        LetGo(formerKeeper);
    } else if (node->parent == nullptr) {
        TreeDeleter()(node);
    }
}

Handle* Handle::Acquire(xmlNode* node) {
    if (Handle* const handle = Of(node)) {
        // Only the rise from 0 to 1 adds a hold, to match the one that Release drops. A handle
        // just made by Hold already has it.
        handle->m_holds += handle->m_references.Increment() == 1 ? 1 : 0;
        return handle;
    }
    Hold(node);
    Of(node)->m_references.Increment();
    return Of(node);
}

ComPtr<Handle> Handle::Behind(IUnknown* argument) {
    void* found = nullptr;
    Require(argument != nullptr && SUCCEEDED(argument->QueryInterface(iid, &found)), "the argument is not a node");
    // QueryInterface has already added a reference, which Adopt takes over.
    return ComPtr<Handle>::Adopt(static_cast<Handle*>(found));
}

xmlNode* Handle::Admit(IUnknown* argument) {
    const ComPtr<Handle> other = Behind(argument);
    TreeLock::Join(*m_lock, *other->m_lock);
    return other->m_node;
}

bool Handle::DropHold() noexcept {
    if (--m_holds != 0) {
        return false;
    }
    m_node->_private = nullptr;
    // Only the top of a tree is freed here; a node with a parent still belongs to its tree and
    // merely loses its handle.
    if (m_node->parent == nullptr) {
        TreeDeleter()(m_node);
    }
    return true;
}

}  // namespace Platform::Xml
