// Whether the library's static destructors run while threads may share what they would free. The library is never
// unloaded, so they run only at the process's exit, where a host's threads may still be inside the library: what they
// share must stay until the process is gone.
#pragma once

#include <new>
#include <utility>

namespace Platform {

/// Registers, on the first call, a handler that the process's exit runs before the library's static destructors. Call
/// it, from any thread, before threads share anything that a static destructor frees.
void WatchForExit() noexcept;

/// For a static destructor: true while the process exits once WatchForExit has been called, and when the handler could
/// not be registered; false when nothing was ever shared.
bool ProcessIsExiting() noexcept;

/// A static object that the process's exit leaves as it is, for threads that are still in a call that reaches it. It is
/// made while the library loads, before the handler, which the exit so runs first.
template <typename T>
class KeptThroughExit {
public:
    template <typename... Arguments>
    explicit KeptThroughExit(Arguments&&... arguments) {
        new (m_storage) T(std::forward<Arguments>(arguments)...);
    }
    KeptThroughExit(const KeptThroughExit&) = delete;
    KeptThroughExit& operator=(const KeptThroughExit&) = delete;

    ~KeptThroughExit() {
        if (!ProcessIsExiting()) {
            Get().~T();
        }
    }

    T& Get() noexcept { return *std::launder(reinterpret_cast<T*>(m_storage)); }

private:
    alignas(T) unsigned char m_storage[sizeof(T)];
};

}  // namespace Platform
