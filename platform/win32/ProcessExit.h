// Whether the library's static destructors run because the process exits or because the library is unloaded. A host's
// threads may still be inside the library while the process exits, so what they share must stay until the process is
// gone; an unload, which no thread may be inside, gives it back.
#pragma once

#include <new>
#include <utility>

namespace Platform {

/// Registers, on the first call, a handler that the process's exit runs before the library's static destructors, and
/// that an unload never runs. Call it, from any thread, before threads share anything that a static destructor frees.
void WatchForExit() noexcept;

/// For a static destructor: true while the process exits, and when the handler could not be registered, since then the
/// two cannot be told apart; false while the library is unloaded.
bool ProcessIsExiting() noexcept;

/// A static object that an unload destroys, and the process's exit leaves as it is, for threads that are still in a
/// call that reaches it. It is made while the library loads, before the handler, which the exit so runs first.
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
