// The file system's wildcard search of a large tree, beside `find` reading the same tree. The file system is no part of
// what the shared library exports, so this links its own copy of that layer.

#include "Searching.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Library.h"
#include "Ratios.h"
#include "filesystem/FileSystem.h"
#include "filesystem/Searching.h"

namespace {

constexpr int FolderCount = 100;
constexpr int FilesInAFolder = 1000;
constexpr std::size_t FileCount = std::size_t{FolderCount} * FilesInAFolder;

// Every name in the tree has this ending, and the pattern asks for it, ignoring case as the file system's search does.
constexpr char Pattern[] = "*.dat";

void MakeTree(const std::filesystem::path& tree) {
    for (int folder = 0; folder < FolderCount; ++folder) {
        const std::filesystem::path path = tree / ("folder" + std::to_string(folder));
        std::filesystem::create_directories(path);
        for (int file = 0; file < FilesInAFolder; ++file) {
            std::ofstream(path / ("file" + std::to_string(file) + ".dat"));
        }
    }
}

std::size_t SearchWithTheLibrary(const std::filesystem::path& tree) {
    return FileSystem::FindFiles(FileSpec(FilePath(tree.string())), FilePath(std::string(Pattern)), true).size();
}

/// The lines that `find` writes, one for each file found.
std::size_t SearchWithFind(const std::filesystem::path& tree) {
    const std::string command = "find '" + tree.string() + "' -type f -iname '" + Pattern + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) {
        throw std::runtime_error("find could not be run");
    }
    std::array<char, 1 << 16> buffer{};
    std::size_t lines = 0;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), output.get())) {
        lines += static_cast<std::size_t>(std::count(buffer.begin(), buffer.begin() + count, '\n'));
    }
    return lines;
}

/// The milliseconds of one search, which must find every file.
double Milliseconds(const std::function<std::size_t()>& search, const char* name) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t found = search();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (found != FileCount) {
        throw std::runtime_error(std::string(name) + " found " + std::to_string(found) + " files");
    }
    return milliseconds;
}

}  // namespace

void MeasureSearch(const std::filesystem::path& folder, int rounds, Ratios& ratios) {
    const std::filesystem::path tree = folder / "search";
    MakeTree(tree);
    FileSystem::Startup(nullptr);
    const auto ours = [&] { return SearchWithTheLibrary(tree); };
    const auto find = [&] { return SearchWithFind(tree); };
    // Once each first, so that both read a tree that is in the cache. Then by turns, so that a busy moment of the
    // machine does not fall on one of them alone.
    Milliseconds(ours, "The library");
    Milliseconds(find, "find");
    const std::string work = "`FileSystem` wildcard search of 100,000 files that all match";
    ratios.Row(work, "ms");
    for (int round = 0; round < rounds; ++round) {
        ratios.Add(work + "/" + Drevan().Name() + "/" + Ratios::Full, Milliseconds(ours, "The library"));
        ratios.Add(work + "/find/" + Ratios::Full, Milliseconds(find, "find"));
    }
    FileSystem::Shutdown();
    std::filesystem::remove_all(tree);
}
