#pragma once

#include <string>

class Ratios;

/// Adds, for each library and round, the peak memory that parsing the file from memory adds, and the peak memory and
/// time of a first load of it. Each figure comes from a new process, which runs this program with MemoryFlag.
void MeasureMemory(const std::string& path, int rounds, Ratios& ratios);

/// Prints the peak memory of a short and of a long run of edits with ours, each in a new process.
void PrintMemoryOfEdits();

inline constexpr char MemoryFlag[] = "--memory-of";

/// What that process does: `work` is "parse" or "load" with a library's name and a path, or "edits" with our name and
/// the number of edits. It prints the peak memory added, in megabytes, and the time in milliseconds.
void PrintOwnCost(const std::string& work, const std::string& library, const std::string& argument);
