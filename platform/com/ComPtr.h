#pragma once

#include <type_traits>
#include <utility>

#include "DrevanVelkor/ComError.h"
#include "platform/com/Classes.h"

/// A counted pointer to a COM interface.
template <typename Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;

    /// Takes a reference of its own.
    ComPtr(Interface* object) noexcept : m_object(object) {
        if (m_object != nullptr) {
            m_object->AddRef();
        }
    }

    ComPtr(const ComPtr& other) noexcept : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}

    ~ComPtr() {
        if (m_object != nullptr) {
            m_object->Release();
        }
    }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static ComPtr Adopt(Interface* object) noexcept {
        ComPtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    /// Hands the reference to the caller.
    Interface* Detach() noexcept { return std::exchange(m_object, nullptr); }

    /// Empties the pointer and returns its address, for an out-parameter.
    Interface** Receive() noexcept {
        *this = ComPtr();
        return &m_object;
    }

    Interface* Get() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    /// Throws _com_error with E_POINTER when empty.
    Interface* operator->() const {
        if (m_object == nullptr) {
            throw _com_error(E_POINTER);
        }
        return m_object;
    }

    /// Asks the object for another interface; `other` is empty after a failure.
    template <typename Other>
    HRESULT Query(ComPtr<Other>& other) const noexcept {
        void* found = nullptr;
        const HRESULT result = m_object != nullptr ? m_object->QueryInterface(Other::iid, &found) : E_NOINTERFACE;
        other = ComPtr<Other>::Adopt(static_cast<Other*>(found));
        return result;
    }

    /// The object's `Other` interface: empty when there is no object or it has no such interface. Any other failure
    /// throws _com_error.
    template <typename Other>
    ComPtr<Other> As() const {
        ComPtr<Other> other;
        const HRESULT result = Query(other);
        if (FAILED(result) && result != E_NOINTERFACE) {
            throw _com_error(result);
        }
        return other;
    }

    /// Makes and runs an object of the class, and holds its `Interface`. The pointer is empty after a failure.
    HRESULT CreateInstance(const CLSID& clsid) noexcept {
        *this = ComPtr();
        void* object = nullptr;
        HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IUnknown::iid, &object);
        const auto unknown = ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(object));
        if (SUCCEEDED(result)) {
            result = OleRun(unknown.Get());
        }
        return FAILED(result) ? result : unknown.Query(*this);
    }

    /// The same for a class named by its ProgID, or by its identifier in braces.
    HRESULT CreateInstance(const wchar_t* name) noexcept {
        *this = ComPtr();
        CLSID clsid{};
        const HRESULT result = name[0] == L'{' ? CLSIDFromString(name, &clsid) : CLSIDFromProgID(name, &clsid);
        return FAILED(result) ? result : CreateInstance(clsid);
    }

private:
    Interface* m_object = nullptr;
};
