#pragma once

#include <string>
#include <string_view>

namespace Platform::Xml {

/// White space that is written out but is no node. It is a ring of runs, so that what a removed node leaves behind
/// joins its neighbour's in constant time and without allocating.
class HiddenSpace {
public:
    HiddenSpace() noexcept = default;
    HiddenSpace(const HiddenSpace&) = delete;
    HiddenSpace& operator=(const HiddenSpace&) = delete;

    ~HiddenSpace() {
        if (!IsEmpty()) {
            Clear();
        }
    }

    bool IsEmpty() const { return m_last == nullptr; }
    void Append(std::string_view text);
    void Append(const HiddenSpace& other);
    void Clear() noexcept;

    /// Moves all of `other` to the front of this.
    void TakeInFront(HiddenSpace& other) noexcept;

    template <typename Visit>
    void ForEachRun(Visit visit) const {
        for (const Run* run = m_last; run != nullptr; run = run == m_last ? nullptr : run) {
            run = run->next;
            visit(run->text);
        }
    }

private:
    struct Run {
        Run* next;
        std::string text;
    };

    Run* m_last = nullptr;
};

}  // namespace Platform::Xml
