/*
 * Hangs the lower of two leading locks under the higher, after which a climb from either side ends
 * at the same leader.
 */
#include "platform/xml/TreeLock.h"

#include <algorithm>

namespace Platform::Xml {

void TreeLock::Join(TreeLock& first, TreeLock& second) {
    for (;;) {
        TreeLock* higher = &first.Leader();
        TreeLock* lower = &second.Leader();
        if (higher == lower) {
            return;
        }
        const std::scoped_lock both(higher->m_mutex, lower->m_mutex);
        // Another thread may have joined either one before both mutexes were held; the loop then
        // looks again.
        if (higher->IsLeader() && lower->IsLeader()) {
            if (higher->m_height < lower->m_height) {
                std::swap(higher, lower);
            }
            higher->m_height = std::max(higher->m_height, lower->m_height + 1);
            lower->m_keepsJoined = higher->shared_from_this();
            lower->m_joinedTo.store(higher, std::memory_order_release);
        }
    }
}

}  // namespace Platform::Xml
