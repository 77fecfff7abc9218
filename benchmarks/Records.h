#pragma once

#include <cstddef>
#include <string>

/// The benchmark's document, in memory and in a file: indented records of three children, some 200 bytes each.
class Records {
public:
    /// One record in this many has kind="rare".
    static constexpr std::size_t RareEvery = 10;

    Records(std::size_t count, std::string path);

    /// The total length of the names of its elements.
    std::size_t NameLength() const;

    const std::size_t count;
    const std::string path;
    std::string text;
};
