#include "Memory.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Library.h"

namespace {

struct Cost {
    double megabytes = 0;
    double milliseconds = 0;
};

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Cost InNewProcess(const std::string& work, const std::string& argument) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::unique_ptr<FILE, decltype(&pclose)> output(
        popen(("'" + program + "' " + MemoryFlag + " " + work + " '" + argument + "'").c_str(), "r"), &pclose);
    Cost cost;
    return output && std::fscanf(output.get(), "%lf %lf", &cost.megabytes, &cost.milliseconds) == 2 ? cost : Cost();
}

}  // namespace

void ReportMemory(const std::string& path) {
    const Cost bare = InNewProcess(Libxml2().Name(), path);
    std::printf("\nOne load in a new process: peak memory added, and time\n");
    for (const Library* library : {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()}) {
        const Cost cost = library == &Libxml2() ? bare : InNewProcess(library->Name(), path);
        std::printf("  %-14s %7.1f MB %6.2fx %9.0f ms %6.2fx\n", library->Name().c_str(), cost.megabytes,
                    cost.megabytes / bare.megabytes, cost.milliseconds, cost.milliseconds / bare.milliseconds);
    }
    std::printf("\nPeak memory added by rounds of create, append and remove\n");
    for (const char* rounds : {"1000", "1000000"}) {
        std::printf("  %-14s %7.1f MB\n", rounds, InNewProcess("edits", rounds).megabytes);
    }
}

void PrintOwnCost(const std::string& work, const std::string& argument) {
    const auto libraries = {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()};
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    if (work == "edits") {
        ChurnWithDrevan(std::stoul(argument));
    }
    for (Library* library : libraries) {
        if (library->Name() == work) {
            library->Load(argument);
        }
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    std::printf("%f %f\n", PeakMegabytes() - before, time.count());
}
