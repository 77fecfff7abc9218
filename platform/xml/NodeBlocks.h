// Memory for nodes. A tree is mostly made and freed whole, often again and again, so while the process has one thread
// the blocks of freed nodes are kept, up to a bound, for the next nodes. Once it has more, each block goes straight
// back to the C library, whose own allocator then serves each thread apart.
#pragma once

#include <cstddef>

namespace Platform::Xml {

/// The largest number of free blocks that are kept.
inline constexpr std::size_t KeptNodeBlocks = 2048;

/// A block of `size` bytes, aligned as the global operator new aligns. Throws std::bad_alloc.
void* TakeNodeBlock(std::size_t size);

/// `block` came from TakeNodeBlock with the same `size`.
void GiveNodeBlock(void* block, std::size_t size) noexcept;

}  // namespace Platform::Xml
