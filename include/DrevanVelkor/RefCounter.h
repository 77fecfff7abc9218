// The half of RefPointer<T> that does not depend on T: the shared count and one holder's share of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "DrevanVelkor/Visibility.h"

/// The number of holders of one object, in an allocation of its own. Any thread may change it.
struct DREVAN_PUBLIC RefCount {
    std::atomic<std::int32_t> value{1};

    /// Each returns true when the new value is 0.
    bool Increment() noexcept { return ++value == 0; }
    bool Decrement() noexcept { return --value == 0; }
};

/// Marks the library's own copies and releases while the process has one thread, when nothing else can touch a count:
/// those change it without an atomic instruction. A host cannot know that its process stays so, and counts atomically.
struct OneThread {
    explicit OneThread() = default;
};

/// One share of a RefCount, or none. A holder belongs to one thread at a time; its count may be shared among many.
class DREVAN_PUBLIC RefCounter {
public:
    RefCounter() noexcept = default;

    /// Takes over a share that the caller has already counted.
    explicit RefCounter(RefCount* count) noexcept : m_count(count) {}

    RefCounter(const RefCounter& other) noexcept : m_count(other.m_count) { AddRef(); }
    RefCounter(RefCounter&& other) noexcept : m_count(std::exchange(other.m_count, nullptr)) {}

    /// A copy for the library while the process has one thread.
    RefCounter(const RefCounter& other, OneThread /*alone*/) noexcept : m_count(other.m_count) {
        if (m_count != nullptr) {
            Store(m_count, Load(m_count) + 1);
        }
    }
    ~RefCounter() { Release(); }

    RefCounter& operator=(RefCounter other) noexcept {
        Swap(other);
        return *this;
    }

    /// Gives up the share. Returns true when it was the last one, and the count has been freed.
    bool Release() noexcept {
        RefCount* const count = std::exchange(m_count, nullptr);
        // Nobody can be copying the only share, so that one needs no atomic decrement.
        if (count == nullptr || (count->value.load(std::memory_order_acquire) != 1 && !Decrement(count))) {
            return false;
        }
        delete count;
        return true;
    }

    /// As above, for the library while the process has one thread.
    bool Release(OneThread /*alone*/) noexcept {
        RefCount* const count = std::exchange(m_count, nullptr);
        if (count == nullptr) {
            return false;
        }
        if (const std::int32_t left = Load(count) - 1; left != 0) {
            Store(count, left);
            return false;
        }
        delete count;
        return true;
    }

    /// Whether this is the one share of its count, so that nothing else can see the object.
    bool IsOnly() const noexcept { return m_count != nullptr && m_count->value.load(std::memory_order_acquire) == 1; }

    /// Counts one more share and returns the new number, or 0 when no count is held.
    std::int32_t AddRef() noexcept { return m_count != nullptr ? ++m_count->value : 0; }

    /// Stores a count without counting, and without releasing the one held before.
    void SetCount(RefCount* count) noexcept { m_count = count; }

    static bool Increment(RefCount* count) noexcept { return count->Increment(); }
    static bool Decrement(RefCount* count) noexcept { return count->Decrement(); }

protected:
    void Swap(RefCounter& other) noexcept { std::swap(m_count, other.m_count); }

private:
    static std::int32_t Load(const RefCount* count) noexcept { return count->value.load(std::memory_order_relaxed); }
    static void Store(RefCount* count, std::int32_t value) noexcept {
        count->value.store(value, std::memory_order_relaxed);
    }

    RefCount* m_count = nullptr;
};
