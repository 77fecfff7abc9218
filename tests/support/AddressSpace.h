// For tests that run short of memory in a child process, without exhausting the machine.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

/// The address space that the process takes now.
inline std::size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// From now on the process may take `room` more bytes of address space. The sanitizers cannot run so bounded: their
/// shadow memory takes terabytes of it.
inline void LeaveRoom(std::size_t room) {
    const rlim_t limit = AddressSpaceInUse() + room;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
}
