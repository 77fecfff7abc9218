#pragma once

#include <filesystem>

/// Times a wildcard search of a tree of files that all match, beside `find` doing the same, and prints the ratio. The
/// tree is made in `folder`, and removed.
void RunSearchBenchmark(const std::filesystem::path& folder);
