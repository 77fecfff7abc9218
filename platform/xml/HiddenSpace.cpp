/*
 * Links the runs in a ring and holds only the last one, so that both ends are at hand: m_last is
 * the end and m_last->next the front.
 */
#include "platform/xml/HiddenSpace.h"

#include <utility>

namespace Platform::Xml {

void HiddenSpace::Append(std::string_view text) {
    if (text.empty()) {
        return;
    }
    auto* const run = new Run{nullptr, std::string(text)};
    run->next = IsEmpty() ? run : std::exchange(m_last->next, run);
    m_last = run;
}

void HiddenSpace::Append(const HiddenSpace& other) {
    other.ForEachRun([this](std::string_view text) { Append(text); });
}

void HiddenSpace::Clear() noexcept {
    // Cutting the ring open gives the walk a null to end at.
    Run* run = IsEmpty() ? nullptr : std::exchange(m_last->next, nullptr);
    while (run != nullptr) {
        delete std::exchange(run, run->next);
    }
    m_last = nullptr;
}

void HiddenSpace::TakeInFront(HiddenSpace& other) noexcept {
    Run* const otherLast = std::exchange(other.m_last, nullptr);
    if (IsEmpty()) {
        m_last = otherLast;
    } else if (otherLast != nullptr) {
        // With runs A, B here and C, D there, B now leads to C and D to A, which reads C, D, A, B.
        std::swap(m_last->next, otherLast->next);
    }
}

}  // namespace Platform::Xml
