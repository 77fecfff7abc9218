#include "platform/xml/NodeBlocks.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>

#include "platform/com/ReferenceCount.h"
#include "platform/xml/Node.h"

namespace Platform::Xml {
namespace {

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

/// Hands the kept blocks back when the process ends. Nodes freed after that are not kept.
struct Release {
    Release() noexcept = default;
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

    ~Release() {
        kept.isClosed = true;
        while (kept.first != nullptr) {
            FreeBlock* const block = kept.first;
            ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Node));
            kept.first = block->next;
            ::operator delete(block);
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
    // A kept block is poisoned, so that the address sanitizer still sees a stale pointer to a freed node.
    FreeBlock* const block = kept.first;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Node));
    kept.first = block->next;
    --kept.count;
    return block;
}

void GiveNodeBlock(void* block, std::size_t size) noexcept {
    if (!IsSingleThreaded() || size != sizeof(Node) || kept.count >= KeptNodeBlocks || kept.isClosed) {
        ::operator delete(block);
        return;
    }
    kept.first = new (block) FreeBlock{kept.first};
    ++kept.count;
    ASAN_POISON_MEMORY_REGION(block, sizeof(Node));
}

}  // namespace Platform::Xml
