#pragma once

#include <sys/types.h>

#include <mutex>
#include <set>
#include <utility>

namespace Platform::Xml {

/// libcurl makes two kinds of socket without close-on-exec, and no option of it reaches them: the pair by which a
/// multi handle is woken, and the pair by which its threaded resolver answers a look-up. This notes the local stream
/// sockets that a program started now would inherit, so that those that appear later can be made close-on-exec. That
/// is not atomic: a program that another thread starts in between still gets them, and a socket of the same kind that
/// another thread makes in between is made close-on-exec too. Only one thread at a time holds a note, so that the
/// sockets that libcurl makes on one thread are sealed there, and no other thread touches them.
class InheritableSockets {
public:
    InheritableSockets();
    InheritableSockets(const InheritableSockets&) = delete;
    InheritableSockets& operator=(const InheritableSockets&) = delete;

    /// Makes those that have appeared since close-on-exec.
    void SealNewOnes() const noexcept;

private:
    static inline std::mutex s_turn;

    std::unique_lock<std::mutex> m_turn{s_turn};
    std::set<std::pair<int, ino_t>> m_known;
};

}  // namespace Platform::Xml
