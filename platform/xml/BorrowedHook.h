#pragma once

#include <atomic>
#include <mutex>

namespace Platform::Xml {

/// A process-wide hook of libxml2 or libxslt that the engine cannot do without for a moment. While any thread is inside
/// a BorrowedHook, `Hook::Ours` is installed; it serves those threads, and passes the calls of all others to the
/// host's.
///
/// `Hook` gives the type `Function`, and `Get`, `Set` and `Ours`.
template <typename Hook>
class BorrowedHook {
public:
    BorrowedHook() {
        const std::lock_guard lock(s_mutex);
        if (s_borrowers++ == 0 && Hook::Get() != &Hook::Ours) {
            s_hosts = Hook::Get();
            Hook::Set(&Hook::Ours);
        }
        s_isBorrowedHere = true;
    }

    BorrowedHook(const BorrowedHook&) = delete;
    BorrowedHook& operator=(const BorrowedHook&) = delete;

    ~BorrowedHook() {
        const std::lock_guard lock(s_mutex);
        s_isBorrowedHere = false;
        if (--s_borrowers == 0 && Hook::Get() == &Hook::Ours) {
            Hook::Set(s_hosts);
        }
    }

    static bool IsBorrowedByThisThread() { return s_isBorrowedHere; }
    static typename Hook::Function Hosts() { return s_hosts; }

private:
    static inline std::mutex s_mutex;
    static inline unsigned s_borrowers = 0;
    static inline std::atomic<typename Hook::Function> s_hosts{nullptr};
    static inline thread_local bool s_isBorrowedHere = false;
};

}  // namespace Platform::Xml
