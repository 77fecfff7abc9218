// Memory for the small objects that every step through a tree makes and frees: a façade, a backend and a COM object.
#pragma once

#include <cstddef>

namespace Platform {

/// A block of at least `size` bytes, from the calling thread's free blocks of that size when it has one, else from the
/// global operator new, whose std::bad_alloc passes. Each class that pools its objects calls these two from its own
/// operator new and operator delete, so that every deletion goes the same way.
void* TakeBlock(std::size_t size);

/// Gives back a block from TakeBlock with the same `size`, on any thread. A thread keeps a bounded number of blocks,
/// and returns them to the global operator delete when it ends. The process's exit keeps them all.
void GiveBackBlock(void* block, std::size_t size) noexcept;

}  // namespace Platform
