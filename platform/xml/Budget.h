#pragma once

#include <cstdint>

#include "platform/xml/Failure.h"

namespace Platform::Xml {

/// Bounds what a document can make the engine do and hold, by how much of it there is. Entities, attribute defaults and
/// long namespace names all multiply their input, and all are paid for here; plain size never overdraws.
class Budget {
public:
    void Earn(std::uint64_t bytesRead) { m_left += bytesRead * MaxAmplification; }

    /// Pays for one node or one use of an entity, with its text.
    void Spend(std::uint64_t bytes) {
        if (bytes + ItemCost > m_left) {
            throw Failure{XML_E_LIMIT_EXCEEDED, "Entities or defaults expand the document far beyond its own size."};
        }
        m_left -= bytes + ItemCost;
    }

private:
    static constexpr std::uint64_t MaxAmplification = 20;
    static constexpr std::uint64_t ItemCost = 16;

    std::uint64_t m_left = std::uint64_t{8} << 20;
};

}  // namespace Platform::Xml
