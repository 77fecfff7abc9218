#pragma once

#include <cstdint>

#include "DrevanVelkor/Visibility.h"

/// The COM-support error: a null interface pointer was used, a string could not be allocated, or an object refused an
/// interface for a reason other than not having it. It is not a std::exception and needs a handler of its own.
class DREVAN_PUBLIC _com_error {
public:
    explicit _com_error(std::int32_t result) noexcept : m_result(result) {}

    /// The HRESULT, always negative: 0x80004003 for a null pointer, 0x8007000E for want of memory.
    std::int32_t Error() const noexcept { return m_result; }

private:
    std::int32_t m_result;
};
