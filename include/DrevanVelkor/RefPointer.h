// The counted pointer through which host and library share objects.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "DrevanVelkor/RefCounter.h"

/// Shared ownership of one heap object, or of one array when T is an array type.
///
/// The layout, the count's address and then the object's, is shared by host and library. The object carries no count
/// of its own, so a raw pointer must be wrapped exactly once and shared by copying from then on. One holder belongs to
/// one thread at a time; different holders of an object may be used on different threads, and the object is deleted on
/// the thread that releases the last of them.
template <typename T>
class DREVAN_PUBLIC RefPointer : public RefCounter {
public:
    using Element = std::remove_extent_t<T>;

    RefPointer() noexcept = default;
    RefPointer(std::nullptr_t) noexcept {}

    /// Takes ownership of `object`, which is deleted if the count cannot be allocated.
    explicit RefPointer(Element* object) { Reset(object); }

    RefPointer(const RefPointer& other) noexcept = default;
    RefPointer(RefPointer&& other) noexcept { Swap(other); }

    /// The copy and the release of the library while the process has one thread.
    RefPointer(const RefPointer& other, OneThread alone) noexcept
        : RefCounter(other, alone), m_object(other.m_object) {}

    /// Converts up or down the class tree, or across it. The result is empty when the object is not a T.
    template <typename U>
    RefPointer(const RefPointer<U>& other) noexcept : m_object(Convert(other.Get())) {
        if (m_object != nullptr) {
            RefCounter::operator=(other);
        }
    }

    /// As above, taking over the share of `other`, which keeps it when the object is not a T.
    template <typename U>
    RefPointer(RefPointer<U>&& other) noexcept : RefPointer(Convert(other.Get()), std::move(other)) {}

    /// Takes over the share of `other` for a caller that has done the conversion itself: `object` is the object of
    /// `other`, or null when that is not a T.
    template <typename U>
    RefPointer(Element* object, RefPointer<U>&& other) noexcept : m_object(object) {
        if (m_object != nullptr) {
            RefCounter::Swap(other);
            other.m_object = nullptr;
        }
    }

    ~RefPointer() { Release(); }

    /// The new share is taken before the old one is given up, so `p = p->member` is safe.
    RefPointer& operator=(RefPointer other) noexcept {
        Swap(other);
        return *this;
    }

    RefPointer& operator=(Element* object) {
        Reset(object);
        return *this;
    }

    /// Gives up the object held so far and takes ownership of `object`; the pointer already held changes nothing.
    /// If the count cannot be allocated, `object` is deleted and the holder is left empty.
    Element* Reset(Element* object = nullptr) {
        if (object != m_object) {
            std::unique_ptr<T> owner(object);
            Release();
            if (owner) {
                AllocateCount();
                m_object = owner.release();
            }
        }
        return m_object;
    }

    Element* Attach(Element* object) { return Reset(object); }

    /// Empties the holder. Returns true when it was the last one, and the object has been deleted.
    bool Release() noexcept {
        Element* const object = std::exchange(m_object, nullptr);
        const bool wasLast = RefCounter::Release();
        if (wasLast) {
            std::default_delete<T>()(object);
        }
        return wasLast;
    }

    bool Release(OneThread alone) noexcept {
        Element* const object = std::exchange(m_object, nullptr);
        const bool wasLast = RefCounter::Release(alone);
        if (wasLast) {
            std::default_delete<T>()(object);
        }
        return wasLast;
    }

    /// Gives an empty holder a new count of 1.
    RefCount* AllocateCount() {
        auto* const count = new RefCount;
        SetCount(count);
        return count;
    }

    /// Null when the holder is empty.
    Element* Get() const noexcept { return m_object; }

    Element* operator->() const noexcept { return m_object; }
    Element& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    template <typename U>
    friend class RefPointer;

    template <typename U>
    static Element* Convert(U* object) noexcept {
        if constexpr (std::is_convertible_v<U*, Element*>) {
            return object;
        } else {
            return dynamic_cast<Element*>(object);
        }
    }

    void Swap(RefPointer& other) noexcept {
        RefCounter::Swap(other);
        std::swap(m_object, other.m_object);
    }

    Element* m_object = nullptr;
};
