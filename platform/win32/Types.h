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
