#include "platform/xml/ParsedNames.h"

#include <bit>
#include <cstdint>

namespace Platform::Xml {
namespace {

std::uintptr_t Bits(const xmlChar* text) {
    return std::bit_cast<std::uintptr_t>(text);
}

}  // namespace

Name& ParsedNames::operator[](const ParsedName& parsed) {
    // Kept at most half full, so that a search ends soon at a free entry.
    if (2 * (m_count + 1) > m_entries.size()) {
        Grow();
    }
    Entry& entry = m_entries[SlotOf(parsed)];
    if (entry.parsed.local == nullptr) {
        entry.parsed = parsed;
        ++m_count;
    }
    return entry.name;
}

/// The entry that holds `parsed`, or the free one where it would go.
std::size_t ParsedNames::SlotOf(const ParsedName& parsed) const {
    // Multiplying by 2^64 divided by the golden ratio spreads the pointers' bits over the high ones.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    const std::uint64_t mixed = (Bits(parsed.local) ^ (Bits(parsed.prefix) << 1) ^ (Bits(parsed.uri) << 2)) * Spread;
    const std::size_t mask = m_entries.size() - 1;
    std::size_t slot = static_cast<std::size_t>(mixed >> 32) & mask;
    while (m_entries[slot].parsed.local != nullptr && m_entries[slot].parsed != parsed) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void ParsedNames::Grow() {
    std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(2 * m_entries.size()));
    for (Entry& entry : old) {
        if (entry.parsed.local != nullptr) {
            Entry& moved = m_entries[SlotOf(entry.parsed)];
            moved.parsed = entry.parsed;
            moved.name = std::move(entry.name);
        }
    }
}

}  // namespace Platform::Xml
