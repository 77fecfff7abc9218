// The lock between the threads of a process. The thread that holds it may enter it again.
#pragma once

#include <mutex>

struct CRITICAL_SECTION {
    std::recursive_mutex mutex;
};

// The mutex is ready when it is constructed and holds nothing that needs freeing.
inline void InitializeCriticalSection(CRITICAL_SECTION* /*section*/) {}
inline void DeleteCriticalSection(CRITICAL_SECTION* /*section*/) {}

inline void EnterCriticalSection(CRITICAL_SECTION* section) {
    section->mutex.lock();
}

inline void LeaveCriticalSection(CRITICAL_SECTION* section) {
    section->mutex.unlock();
}
