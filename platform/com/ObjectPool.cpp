#include "platform/com/ObjectPool.h"

#include <pthread.h>
#include <sanitizer/asan_interface.h>

#include <array>
#include <atomic>
#include <mutex>
#include <new>

#include "platform/win32/ProcessExit.h"

namespace Platform {

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t SizeClassCount = 16;  ///< so that blocks of up to 256 bytes are kept
constexpr unsigned KeptPerSizeClass = 128;
constexpr std::size_t CacheLine = 64;

/// One thread's free blocks. The thread's own storage holds only a pointer to it, and nothing there has a destructor:
/// the process's exit, which keeps every cache, would have it destroyed under threads that still use it. The list of
/// caches, and a key whose destructor gives a cache back, take its place.
struct ThreadCache {
    std::array<void*, SizeClassCount> first{};
    std::array<unsigned, SizeClassCount> count{};
    ThreadCache* previous = nullptr;
    ThreadCache* next = nullptr;
};

/// What a thread uses once its cache is gone, or when it cannot have one: it has no blocks, and takes none.
constinit ThreadCache full = [] {
    ThreadCache cache;
    cache.count.fill(KeptPerSizeClass);
    return cache;
}();

thread_local constinit ThreadCache* own = nullptr;

/// The cache of the first thread to keep blocks, most often the host's main thread, which does most of the work. That
/// thread finds it by its thread pointer, which no other live thread has, with no call into the C library for its
/// thread storage, which would come at every block. It is never freed, so that any thread may compare with its owner at
/// any time; when its thread ends it is emptied, and the next thread to make a cache takes it. The owner, which every
/// thread reads, and the cache, which its thread writes at every block, have lines of memory of their own.
struct FirstCache {
    alignas(CacheLine) std::atomic<const void*> owner{nullptr};
    alignas(CacheLine) ThreadCache cache;
};

constinit FirstCache firstCache;

constinit std::mutex listLock;
constinit ThreadCache* listed = nullptr;
constinit pthread_key_t threadEnd{};
constinit bool hasThreadEnd = false;

std::size_t BlockSize(std::size_t sizeClass) {
    return (sizeClass + 1) * Granule;
}

/// A kept block holds the next one in its last word, which alone is left unpoisoned: the leak checker ignores pointers
/// in poisoned memory, and a cache that the process's exit keeps must show it every block. The first words, where a
/// freed object had its virtual table, stay poisoned.
void*& Next(void* block, std::size_t sizeClass) {
    return *reinterpret_cast<void**>(static_cast<char*>(block) + BlockSize(sizeClass) - sizeof(void*));
}

/// The calling thread's cache, or null before it has one.
ThreadCache* OwnCache() noexcept {
    if (firstCache.owner.load(std::memory_order_relaxed) == __builtin_thread_pointer()) {
        return &firstCache.cache;
    }
    return own;
}

/// Called with the lock held.
void Free(ThreadCache* cache) noexcept {
    for (std::size_t sizeClass = 0; sizeClass < SizeClassCount; ++sizeClass) {
        while (void* const block = cache->first[sizeClass]) {
            ASAN_UNPOISON_MEMORY_REGION(block, BlockSize(sizeClass));
            cache->first[sizeClass] = Next(block, sizeClass);
            ::operator delete(block);
        }
    }
    (cache->previous != nullptr ? cache->previous->next : listed) = cache->next;
    if (cache->next != nullptr) {
        cache->next->previous = cache->previous;
    }
    if (cache != &firstCache.cache) {
        delete cache;
        return;
    }
    firstCache.cache = ThreadCache{};
    firstCache.owner.store(nullptr, std::memory_order_relaxed);
}

/// Blocks that the thread frees after this still go back to the global operator delete, but no longer to a cache.
void EndThread(void* cache) {
    const std::scoped_lock taken(listLock);
    Free(static_cast<ThreadCache*>(cache));
    own = &full;
}

ThreadCache* MakeCache() noexcept {
    WatchForExit();
    const std::scoped_lock taken(listLock);
    if (!hasThreadEnd) {
        hasThreadEnd = pthread_key_create(&threadEnd, &EndThread) == 0;
    }
    const bool isFirst = firstCache.owner.load(std::memory_order_relaxed) == nullptr;
    auto* const cache = !hasThreadEnd ? nullptr : isFirst ? &firstCache.cache : new (std::nothrow) ThreadCache;
    if (cache == nullptr || pthread_setspecific(threadEnd, cache) != 0) {
        if (!isFirst) {
            delete cache;
        }
        return &full;
    }
    if (isFirst) {
        firstCache.owner.store(__builtin_thread_pointer(), std::memory_order_relaxed);
    }
    cache->next = listed;
    if (listed != nullptr) {
        listed->previous = cache;
    }
    listed = cache;
    return cache;
}

/// A thread's first block to give back makes its cache, out of the way of all the others.
[[gnu::noinline]] void GiveBackToNewCache(void* block, std::size_t size) noexcept {
    own = MakeCache();
    GiveBackBlock(block, size);
}

}  // namespace

void* TakeBlock(std::size_t size) {
    const std::size_t sizeClass = (size - 1) / Granule;
    ThreadCache* const cache = OwnCache();
    if (size == 0 || sizeClass >= SizeClassCount) {
        return ::operator new(size);
    }
    void* const block = cache != nullptr ? cache->first[sizeClass] : nullptr;
    if (block == nullptr) {
        return ::operator new(BlockSize(sizeClass));
    }
    ASAN_UNPOISON_MEMORY_REGION(block, BlockSize(sizeClass));
    cache->first[sizeClass] = Next(block, sizeClass);
    --cache->count[sizeClass];
    return block;
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = (size - 1) / Granule;
    ThreadCache* const cache = OwnCache();
    if (cache == nullptr && block != nullptr) [[unlikely]] {
        return GiveBackToNewCache(block, size);
    }
    if (block == nullptr || size == 0 || sizeClass >= SizeClassCount || cache->count[sizeClass] >= KeptPerSizeClass) {
        return ::operator delete(block);
    }
    Next(block, sizeClass) = cache->first[sizeClass];
    cache->first[sizeClass] = block;
    ++cache->count[sizeClass];
    ASAN_POISON_MEMORY_REGION(block, BlockSize(sizeClass) - sizeof(void*));
}

}  // namespace Platform
