// Locks between the threads of a process, and the holder that takes one for the length of a block.
#pragma once

#include "platform/win32/CriticalSection.h"

/// A thread may take a lock that it holds; each Lock needs its Unlock.
class BaseCriticalSection {
public:
    BaseCriticalSection() = default;
    BaseCriticalSection(const BaseCriticalSection&) = delete;
    BaseCriticalSection& operator=(const BaseCriticalSection&) = delete;
    virtual ~BaseCriticalSection() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class WinCriticalSection : public BaseCriticalSection {
public:
    WinCriticalSection() { InitializeCriticalSection(&m_section); }
    ~WinCriticalSection() override { DeleteCriticalSection(&m_section); }

    void Lock() override { EnterCriticalSection(&m_section); }
    void Unlock() override { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

/// The lock that the rest of the library uses.
class DrevanCriticalSection : public WinCriticalSection {};

/// Holds `section` for its own lifetime. Given null, it does nothing.
class DrevanAutoCriticalSection {
public:
    explicit DrevanAutoCriticalSection(BaseCriticalSection* section) : m_section(section) {
        if (m_section != nullptr) {
            m_section->Lock();
        }
    }

    DrevanAutoCriticalSection(const DrevanAutoCriticalSection&) = delete;
    DrevanAutoCriticalSection& operator=(const DrevanAutoCriticalSection&) = delete;

    virtual ~DrevanAutoCriticalSection() {
        if (m_section != nullptr) {
            m_section->Unlock();
        }
    }

private:
    BaseCriticalSection* m_section;
};
