// The integer and handle types of Win32, at their Win32 widths.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using HRESULT = std::int32_t;
using HANDLE = void*;
using HMODULE = void*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// Win32 passes a 64-bit number as two halves.

constexpr DWORD LowHalf(std::uint64_t value) {
    return static_cast<DWORD>(value);
}

constexpr DWORD HighHalf(std::uint64_t value) {
    return static_cast<DWORD>(value >> 32);
}

constexpr std::uint64_t JoinHalves(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32 | low;
}
