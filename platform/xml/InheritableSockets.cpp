/*
 * Lists the process's sockets through the links in /proc/self/fd, once to note them and again to
 * find those that have come since. A socket is known by its descriptor and inode together. All
 * kinds are noted, but only new local streams that can still be inherited are given close-on-exec.
 */
#include "platform/xml/InheritableSockets.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

namespace Platform::Xml {
namespace {

constexpr std::string_view OwnDescriptors = "/proc/self/fd";
constexpr std::string_view SocketLink = "socket:[";
constexpr std::size_t LinkSize = 64;

int SocketOption(int descriptor, int option) {
    int value = -1;
    socklen_t length = sizeof value;
    // A failed query gives -1, which matches neither of the constants that the result is compared
    // with.
    return getsockopt(descriptor, SOL_SOCKET, option, &value, &length) == 0 ? value : -1;
}

/// Read from its link, which does not touch a descriptor that another thread may be using; 0 for no socket. It needs
/// no memory, so that a socket that libcurl has made is sealed even when the memory has run out.
ino_t SocketNode(std::string_view descriptor) noexcept {
    char link[LinkSize] = {};
    const std::string_view folder = OwnDescriptors;
    // The folder's 13 characters and the slash leave room for 49 more; the last zero of the array
    // then ends the string for readlink.
    if (folder.size() + 1 + descriptor.size() >= sizeof link) {
        return 0;
    }
    folder.copy(link, folder.size());
    link[folder.size()] = '/';
    descriptor.copy(link + folder.size() + 1, descriptor.size());
    char target[LinkSize] = {};
    // readlink writes no terminator, so the length it returns bounds what is read below.
    const ssize_t length = readlink(link, target, sizeof target - 1);
    ino_t node = 0;
    if (length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with(SocketLink)) {
        // For "socket:[4711]" the digits are read up to the bracket, which gives 4711.
        std::from_chars(target + SocketLink.size(), target + length, node);
    }
    return node;
}

template <typename Visit>
void ForEachSocket(Visit visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(OwnDescriptors.data()), closedir);
    if (!listing) {
        return;
    }
    while (const dirent* const entry = readdir(listing.get())) {
        int descriptor = -1;
        const char* const end = entry->d_name + std::strlen(entry->d_name);
        // The entries "." and ".." are not numbers and drop out here.
        if (std::from_chars(entry->d_name, end, descriptor).ptr == end) {
            if (const ino_t node = SocketNode(entry->d_name); node != 0) {
                visit(descriptor, node);
            }
        }
    }
}

bool IsInheritableLocalStream(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC) == 0 && SocketOption(descriptor, SO_DOMAIN) == AF_UNIX &&
           SocketOption(descriptor, SO_TYPE) == SOCK_STREAM;
}

}  // namespace

InheritableSockets::InheritableSockets() {
    ForEachSocket([this](int descriptor, ino_t node) { m_known.emplace(descriptor, node); });
}

void InheritableSockets::SealNewOnes() const noexcept {
    ForEachSocket([this](int descriptor, ino_t node) {
        // The system reuses descriptor numbers: if 7 was noted with inode 100 and now has inode
        // 200, it is a new socket.
        if (!m_known.contains({descriptor, node}) && IsInheritableLocalStream(descriptor)) {
            fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        }
    });
}

}  // namespace Platform::Xml
