#include "platform/xml/InheritableSockets.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace Platform::Xml {
namespace {

constexpr const char* OwnDescriptors = "/proc/self/fd";

int SocketOption(int descriptor, int option) {
    int value = -1;
    socklen_t length = sizeof value;
    return getsockopt(descriptor, SOL_SOCKET, option, &value, &length) == 0 ? value : -1;
}

bool IsInheritableLocalStream(int descriptor, struct stat& status) {
    const int flags = fcntl(descriptor, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC) == 0 && fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode) &&
           SocketOption(descriptor, SO_DOMAIN) == AF_UNIX && SocketOption(descriptor, SO_TYPE) == SOCK_STREAM;
}

template <typename Visit>
void ForEachInheritableLocalStream(Visit visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(OwnDescriptors), closedir);
    if (!listing) {
        return;
    }
    const int own = dirfd(listing.get());
    while (const dirent* const entry = readdir(listing.get())) {
        int descriptor = -1;
        const char* const end = entry->d_name + std::strlen(entry->d_name);
        struct stat status {};
        if (std::from_chars(entry->d_name, end, descriptor).ptr == end && descriptor != own &&
            IsInheritableLocalStream(descriptor, status)) {
            visit(descriptor, status.st_ino);
        }
    }
}

}  // namespace

InheritableSockets::InheritableSockets() {
    ForEachInheritableLocalStream([this](int descriptor, ino_t node) { m_known.emplace(descriptor, node); });
}

void InheritableSockets::SealNewOnes() const {
    ForEachInheritableLocalStream([this](int descriptor, ino_t node) {
        if (!m_known.contains({descriptor, node})) {
            fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        }
    });
}

}  // namespace Platform::Xml
