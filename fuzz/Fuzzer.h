// What every fuzzer shares. Each includes this once, and defines Try.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

/// Puts one input to the code under test. An exception that leaves it is a finding.
void Try(std::string_view input);

inline void Expect(bool holds, std::string_view promise) {
    if (!holds) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

/// Removes the first byte and returns it; 0 when there is none.
inline unsigned TakeByte(std::string_view& input) {
    if (input.empty()) {
        return 0;
    }
    const auto byte = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return byte;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Try({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
