#pragma once

#include <forward_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DrevanVelkor/SystemException.h"
#include "base/CriticalSection.h"
#include "platform/win32/Errors.h"
#include "platform/win32/ThreadStorage.h"

/// A fixed number of values for each thread. They belong to this object, not to their thread, so a reference to one is
/// valid until the object is destroyed, which no thread may be using by then.
template <typename T>
class tls_data : public DrevanCriticalSection {
public:
    /// Throws SystemException::Win32 when the system has no index left.
    tls_data(unsigned count, T initial) : m_index(TlsAlloc()), m_count(count), m_initial(std::move(initial)) {
        if (m_index == TLS_OUT_OF_INDEXES) {
            throw SystemException::Win32(GetLastError());
        }
    }

    ~tls_data() override { TlsFree(m_index); }

    /// The calling thread's slot. Throws std::out_of_range, and on a thread's first use SystemException::Win32.
    T& operator[](unsigned index) {
        if (index >= m_count) {
            throw std::out_of_range("tls_data::operator[index] - invalid index");
        }
        const DrevanAutoCriticalSection lock(this);
        T* const slots = static_cast<T*>(TlsGetValue(m_index));
        return (slots != nullptr ? slots : AddBlock())[index];
    }

    /// Each stands for slot 0.
    operator T&() { return (*this)[0]; }

    tls_data& operator=(const T& value) {
        (*this)[0] = value;
        return *this;
    }

private:
    T* AddBlock() {
        T* const slots = m_blocks.emplace_front(m_count, m_initial).data();
        if (!TlsSetValue(m_index, slots)) {
            const DWORD error = GetLastError();
            m_blocks.pop_front();
            throw SystemException::Win32(error);
        }
        return slots;
    }

    DWORD m_index;
    std::forward_list<std::vector<T>> m_blocks;
    unsigned m_count;
    T m_initial;
};
