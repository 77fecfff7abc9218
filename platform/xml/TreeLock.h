#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/com/ReferenceCount.h"

namespace Platform::Xml {

/// The lock of one document and of all its nodes, attached or not.
///
/// A thread that releases a node must find the right lock even while another moves that node to a different document.
/// So a node's lock never changes: documents that are about to exchange a node join their locks for good.
class TreeLock : public std::enable_shared_from_this<TreeLock> {
public:
    /// Makes two locks one. The calling thread holds neither.
    static void Join(TreeLock& first, TreeLock& second);

    /// The lock may be taken again by the thread that holds it.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Take() {
        if (IsSingleThreaded()) {
            return {};
        }
        for (;;) {
            TreeLock& leader = Leader();
            std::unique_lock taken(leader.m_mutex);
            if (leader.IsLeader()) {
                return taken;
            }
        }
    }

private:
    bool IsLeader() const { return m_joinedTo.load(std::memory_order_acquire) == nullptr; }

    TreeLock& Leader() {
        TreeLock* lock = this;
        while (!lock->IsLeader()) {
            lock = lock->m_joinedTo.load(std::memory_order_acquire);
        }
        return *lock;
    }

    std::recursive_mutex m_mutex;
    std::atomic<TreeLock*> m_joinedTo{nullptr};
    std::shared_ptr<TreeLock> m_keepsJoined;
    unsigned m_height = 0;  ///< of the locks joined to this one; the lower joins the higher, which keeps chains short
};

}  // namespace Platform::Xml
