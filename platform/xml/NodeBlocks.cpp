#include "platform/xml/NodeBlocks.h"

#include <new>
#include <utility>

#include "platform/com/ReferenceCount.h"
#include "platform/xml/Node.h"

namespace Platform::Xml {
namespace {

// A sanitizer should see each node freed and made afresh, or it cannot tell a stale pointer to one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t Bound = 0;
#else
constexpr std::size_t Bound = KeptNodeBlocks;
#endif

struct FreeBlock {
    FreeBlock* next;
};

/// Trivial, so that it can be read until the very end, even after the Release below has run. Only a process with one
/// thread touches it, so it needs no lock.
struct KeptBlocks {
    FreeBlock* first = nullptr;
    std::size_t count = 0;
    bool isClosed = false;
};

constinit KeptBlocks kept;

/// Hands the kept blocks back when the library is unloaded or the process ends. Nodes freed after that are not kept.
struct Release {
    Release() noexcept = default;
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

    ~Release() {
        kept.isClosed = true;
        while (kept.first != nullptr) {
            ::operator delete(std::exchange(kept.first, kept.first->next));
        }
        kept.count = 0;
    }
};

const Release release;

}  // namespace

void* TakeNodeBlock(std::size_t size) {
    if (!IsSingleThreaded() || size != sizeof(Node) || kept.first == nullptr) {
        return ::operator new(size);
    }
    --kept.count;
    return std::exchange(kept.first, kept.first->next);
}

void GiveNodeBlock(void* block, std::size_t size) noexcept {
    if (!IsSingleThreaded() || size != sizeof(Node) || kept.count >= Bound || kept.isClosed) {
        ::operator delete(block);
        return;
    }
    kept.first = new (block) FreeBlock{kept.first};
    ++kept.count;
}

}  // namespace Platform::Xml
