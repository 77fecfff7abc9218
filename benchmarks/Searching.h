#pragma once

#include <filesystem>

class Ratios;

/// Times, round by round, a wildcard search of a tree of files that all match, beside `find` doing the same, and adds
/// each round's figures to `ratios`. The tree is made in `folder`, and removed.
void MeasureSearch(const std::filesystem::path& folder, int rounds, Ratios& ratios);
