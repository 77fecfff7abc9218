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

    /// The number of records of kind="rare".
    std::size_t RareCount() const { return (count + RareEvery - 1) / RareEvery; }

    const std::size_t count;
    const std::string path;
    std::string text;
};
