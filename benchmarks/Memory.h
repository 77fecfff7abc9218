#pragma once

#include <string>

/// Prints the peak memory of loading the file with each library, and of a long run of edits with ours. Each figure
/// comes from a new process, which runs this program with MemoryFlag.
void ReportMemory(const std::string& path);

inline constexpr char MemoryFlag[] = "--memory-of";

/// What that process does: `work` is a library's name and `argument` a path, or "edits" and their number.
void PrintOwnCost(const std::string& work, const std::string& argument);
