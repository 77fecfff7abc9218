#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// Remembers the best time of every benchmark, so that they can be compared at the end. A benchmark is named
/// "work/library/variant".
class Ratios : public benchmark::ConsoleReporter {
public:
    static constexpr char Full[] = "full";
    static constexpr char Tenth[] = "tenth";
    static constexpr char OneThread[] = "1 thread";
    static constexpr char EightThreads[] = "8 threads";

    Ratios() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Print() const;

private:
    /// Not a number for what was not run.
    double Seconds(const std::string& work, const std::string& library, const std::string& variant) const;

    std::vector<std::string> m_works;
    std::map<std::string, double> m_seconds;
};
