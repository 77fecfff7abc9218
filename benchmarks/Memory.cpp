/*
 * Measures memory by starting this same program again for one piece of work, since a process's
 * peak never falls and earlier work would hide later work. The parent builds a command with
 * MemoryFlag; the child's PrintOwnCost does the work and prints two numbers, which InNewProcess
 * reads back from the pipe. MeasureMemory hands them to Ratios, while PrintMemoryOfEdits prints a
 * table of its own. The peak comes from Linux's /proc.
 */
#include "Memory.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Library.h"
#include "Ratios.h"

namespace {

constexpr char ParseMemory[] = "extra memory while parsing 20 MB from memory";
constexpr char LoadMemory[] = "peak memory of a first `load` of 20 MB";
constexpr char LoadTime[] = "time of a first `load` of 20 MB in a new process";

struct Cost {
    double megabytes = 0;
    double milliseconds = 0;
};

// VmHWM is the highest resident size so far, in kB: 20480 gives 20. If the word is missing, the
// stream has failed by then and the result is 0.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Cost InNewProcess(const std::string& work, const std::string& library, const std::string& argument) {
    // Resolved before the shell starts, because there /proc/self/exe would name the shell.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The deleter waits for the child to end, so one measurement is over before the next begins.
    const std::unique_ptr<FILE, decltype(&pclose)> output(
        popen(("'" + program + "' " + MemoryFlag + " " + work + " '" + library + "' '" + argument + "'").c_str(), "r"),
        &pclose);
    Cost cost;
    if (!output || std::fscanf(output.get(), "%lf %lf", &cost.megabytes, &cost.milliseconds) != 2) {
        throw std::runtime_error("the process that measures " + work + " with " + library + " failed");
    }
    return cost;
}

std::string Name(const std::string& work, const Library& library) {
    return work + "/" + library.Name() + "/" + Ratios::Full;
}

}  // namespace

void MeasureMemory(const std::string& path, int rounds, Ratios& ratios) {
    // Rows come before figures, as Add would give a new work the unit ms.
    ratios.Row(ParseMemory, "MB");
    ratios.Row(LoadMemory, "MB");
    ratios.Row(LoadTime, "ms");
    for (int round = 0; round < rounds; ++round) {
        for (const Library* library : {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()}) {
            ratios.Add(Name(ParseMemory, *library), InNewProcess("parse", library->Name(), path).megabytes);
            const Cost load = InNewProcess("load", library->Name(), path);
            ratios.Add(Name(LoadMemory, *library), load.megabytes);
            ratios.Add(Name(LoadTime, *library), load.milliseconds);
        }
    }
}

void PrintMemoryOfEdits() {
    std::printf("\nPeak memory added by rounds of create, append and remove with ours\n\n| Rounds | MB |\n|---|---|\n");
    for (const char* rounds : {"1000", "1000000"}) {
        std::printf("| %s | %.1f |\n", rounds, InNewProcess("edits", Drevan().Name(), rounds).megabytes);
    }
}

void PrintOwnCost(const std::string& work, const std::string& library, const std::string& argument) {
    // The libraries are set up before the first reading, so their start-up is not counted.
    const auto libraries = {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()};
    std::string text;
    if (work == "parse") {
        std::ifstream file(argument, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    if (work == "edits") {
        ChurnWithDrevan(std::stoul(argument));
    }
    for (Library* candidate : libraries) {
        if (candidate->Name() == library && work == "parse") {
            // The tree is a temporary that dies with this statement: the time includes freeing it,
            // and the peak still remembers it.
            candidate->Parse(text);
        } else if (candidate->Name() == library && work == "load") {
            candidate->Load(argument);
        }
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    std::printf("%f %f\n", PeakMegabytes() - before, time.count());
}
