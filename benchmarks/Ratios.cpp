#include "Ratios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Library.h"

namespace {

void PrintCell(double value, const char* unit) {
    if (std::isnan(value)) {
        std::printf("%14s", "-");
    } else {
        std::printf(value < 0.1 ? "%11.3f%-3s" : "%11.2f%-3s", value, unit);
    }
}

}  // namespace

void Ratios::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration) {
            continue;
        }
        const std::string& name = run.run_name.function_name;
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        double& best = m_seconds.try_emplace(name, seconds).first->second;
        best = std::min(best, seconds);
        if (const std::string work = name.substr(0, name.find('/'));
            std::count(m_works.begin(), m_works.end(), work) == 0) {
            m_works.push_back(work);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void Ratios::Print() const {
    const std::string ours = Drevan().Name(), bare = Libxml2().Name();
    std::printf("\n%-28s%14s%42s%28s\n", "", "our best   ", "times libxml2's   ", "times a tenth of the work   ");
    std::printf("%-28s", "");
    for (const char* heading : {"time", "ours", "Xerces-C", "pugixml", "ours", "libxml2"}) {
        std::printf("%12s  ", heading);
    }
    std::printf("\n");
    for (const std::string& work : m_works) {
        if (const double seconds = Seconds(work, ours, Full); !std::isnan(seconds)) {
            std::printf("%-28s", work.c_str());
            PrintCell(seconds * 1000, " ms");
            for (const Library* library : {&Drevan(), &Xerces(), &Pugixml()}) {
                PrintCell(Seconds(work, library->Name(), Full) / Seconds(work, bare, Full), "x");
            }
            for (const std::string& library : {ours, bare}) {
                PrintCell(Seconds(work, library, Full) / Seconds(work, library, Tenth), "x");
            }
            std::printf("\n");
        }
    }

    std::printf("\nWork done by eight threads on their own documents, as a multiple of one thread's\n");
    for (const std::string& work : m_works) {
        for (const std::string& library : {ours, bare}) {
            if (const double gain = 8 * Seconds(work, library, OneThread) / Seconds(work, library, EightThreads);
                !std::isnan(gain)) {
                std::printf("  %-26s %-14s %5.2fx\n", work.c_str(), library.c_str(), gain);
            }
        }
    }
}

double Ratios::Seconds(const std::string& work, const std::string& library, const std::string& variant) const {
    const auto found = m_seconds.find(work + "/" + library + "/" + variant);
    return found != m_seconds.end() ? found->second : std::nan("");
}
