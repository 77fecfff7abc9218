#pragma once

#include <sys/types.h>

#include <set>
#include <utility>

namespace Platform::Xml {

/// libcurl makes two kinds of socket without close-on-exec, and no option of it reaches them: the pair by which a
/// multi handle is woken, and the pair by which its threaded resolver answers a look-up. This notes the local stream
/// sockets that a program started now would inherit, so that those that appear later can be made close-on-exec. That
/// is not atomic: a program that another thread starts in between still gets them, and a socket of the same kind that
/// another thread makes in between is made close-on-exec too.
class InheritableSockets {
public:
    InheritableSockets();

    /// Makes those that have appeared since close-on-exec.
    void SealNewOnes() const;

private:
    std::set<std::pair<int, ino_t>> m_known;
};

}  // namespace Platform::Xml
