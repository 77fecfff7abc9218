#pragma once

#include <utility>

/// Owns one array that was allocated with new[].
template <typename T>
class ArrayHolder {
public:
    explicit ArrayHolder(T* array = nullptr) noexcept : m_array(array) {}
    ArrayHolder(ArrayHolder&& other) noexcept : m_array(std::exchange(other.m_array, nullptr)) {}
    ~ArrayHolder() { delete[] m_array; }

    /// Takes over the array of `other`, which is left empty unless it is this very holder.
    ArrayHolder& operator=(ArrayHolder&& other) noexcept {
        Reset(std::exchange(other.m_array, nullptr));
        return *this;
    }

    /// Frees the array held so far, unless it is `array` itself.
    void Reset(T* array) noexcept {
        if (array != m_array) {
            delete[] std::exchange(m_array, array);
        }
    }

    T* Get() const noexcept { return m_array; }

private:
    T* m_array;
};
