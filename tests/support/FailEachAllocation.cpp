/*
 * Replaces the global operator new and delete with malloc and free, and can make one chosen
 * allocation fail. A FailingAllocation sets a countdown for its own thread, and the nothrow
 * operator new counts it down. The other forms of new end up there, so a request counts once
 * whichever form it uses.
 */
#include "tests/support/FailEachAllocation.h"

#include <cstdlib>

namespace {

thread_local unsigned allocationsLeft = 0;

}  // namespace

FailingAllocation::FailingAllocation(unsigned nth) {
    allocationsLeft = nth;
}

FailingAllocation::~FailingAllocation() {
    allocationsLeft = 0;
}

bool FailingAllocation::WasReached() const {
    return allocationsLeft == 0;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // With 2 left, the first request leaves 1 and gets memory, the second leaves 0 and gets null,
    // and later ones pass uncounted. malloc(0) may return null, which would look like a failure.
    return allocationsLeft > 0 && --allocationsLeft == 0 ? nullptr : std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* const memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

// The sanitizers bring array forms of their own, which would never fail.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
