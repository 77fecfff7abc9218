#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// Keeps every round's figure of every benchmark, so that each side can be compared with its peer in the same round.
/// A benchmark is named "work/side/variant"; the peer of a work is libxml2, or else its first side other than ours.
class Ratios : public benchmark::BenchmarkReporter {
public:
    static constexpr char Full[] = "full";
    static constexpr char Tenth[] = "tenth";
    static constexpr char OneThread[] = "1 thread";
    static constexpr char EightThreads[] = "8 threads";

    /// Puts the work in the table's next line, if it has none yet; `unit` is what its figures count.
    void Row(const std::string& work, const std::string& unit);

    /// One round's figure, in the unit of its work (milliseconds for a work that was not given a row).
    void Add(const std::string& benchmark, double figure);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints the tables: each side beside the peer, the growth of the work, and the gain of threads. Each figure is
    /// the median of the rounds' ratios.
    void Print() const;

private:
    using Figures = std::vector<double>;

    void PrintComparisons() const;
    void PrintGrowth() const;
    void PrintGains() const;

    /// The peer of a work, or an empty name.
    std::string PeerOf(const std::string& work) const;

    /// Round by round, `top` over `bottom` times `factor`: empty when either was not run.
    Figures Quotients(const std::string& top, const std::string& bottom, double factor = 1) const;

    std::vector<std::string> m_works;
    std::vector<std::string> m_sides;
    std::map<std::string, std::string> m_units;
    std::map<std::string, Figures> m_figures;
};
