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

/// The free blocks of one size. Trivial, so that it can be read until the very end, even after the Release below has
/// run. Only a process with one thread touches it, so it needs no lock.
struct KeptBlocks {
    std::size_t size;
    FreeBlock* first = nullptr;
    std::size_t count = 0;
};

/// One list for each size that a node has.
constinit KeptBlocks kept[] = {{sizeof(Node)}, {sizeof(FullNode)}};
constinit bool isClosed = false;

KeptBlocks* KeptFor(std::size_t size) {
    for (KeptBlocks& blocks : kept) {
        if (blocks.size == size) {
            return &blocks;
        }
    }
    return nullptr;
}

/// Hands the kept blocks back when the library is unloaded or the process ends. Nodes freed after that are not kept.
struct Release {
    Release() noexcept = default;
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

    ~Release() {
        isClosed = true;
        for (KeptBlocks& blocks : kept) {
            while (blocks.first != nullptr) {
                FreeBlock* const block = blocks.first;
                ASAN_UNPOISON_MEMORY_REGION(block, blocks.size);
                blocks.first = block->next;
                ::operator delete(block);
            }
            blocks.count = 0;
        }
    }
};

const Release release;

}  // namespace

void* TakeNodeBlock(std::size_t size) {
    KeptBlocks* const blocks = IsSingleThreaded() ? KeptFor(size) : nullptr;
    if (blocks == nullptr || blocks->first == nullptr) {
        return ::operator new(size);
    }
    // A kept block is poisoned, so that the address sanitizer still sees a stale pointer to a freed node.
    FreeBlock* const block = blocks->first;
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    blocks->first = block->next;
    --blocks->count;
    return block;
}

void GiveNodeBlock(void* block, std::size_t size) noexcept {
    KeptBlocks* const blocks = IsSingleThreaded() && !isClosed ? KeptFor(size) : nullptr;
    if (blocks == nullptr || blocks->count >= KeptNodeBlocks) {
        ::operator delete(block);
        return;
    }
    blocks->first = new (block) FreeBlock{blocks->first};
    ++blocks->count;
    ASAN_POISON_MEMORY_REGION(block, size);
}

}  // namespace Platform::Xml
