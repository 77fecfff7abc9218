/*
 * Collects figures from Google Benchmark and from direct calls of Add, and prints them as Markdown
 * tables of ratios. Add splits a name into work, side and variant and files the figure under the
 * full name; the tables later rebuild those names to look the figures up. A figure's place in its
 * list stands for its round, so the sides must add theirs in step. Print comes after the runs and
 * changes nothing.
 */
#include "Ratios.h"

#include <algorithm>
#include <cstdio>

#include "Library.h"

namespace {

// Must mirror the split in Add, or lookups find nothing.
std::string Name(const std::string& work, const std::string& side, const std::string& variant) {
    return work + "/" + side + "/" + variant;
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 100 ? "%.3g" : "%.0f", value);
    return text;
}

/// The median of the figures, or a dash for none.
std::string Median(std::vector<double> figures) {
    if (figures.empty()) {
        return "–";
    }
    // Sorts a copy, so the stored order of rounds survives. For an even count the upper middle is
    // taken: of 1, 2, 3, 4 it is 3.
    std::sort(figures.begin(), figures.end());
    return Figure(figures[figures.size() / 2]);
}

std::string Spread(const std::vector<double>& figures) {
    if (figures.empty()) {
        return "–";
    }
    const auto [lowest, highest] = std::minmax_element(figures.begin(), figures.end());
    return Figure(*lowest) + "–" + Figure(*highest);
}

void PrintLine(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        std::printf("| %s ", cell.c_str());
    }
    std::printf("|\n");
}

void PrintHeading(const std::vector<std::string>& cells) {
    PrintLine(cells);
    PrintLine(std::vector<std::string>(cells.size(), "---"));
}

}  // namespace

void Ratios::Row(const std::string& work, const std::string& unit) {
    // Only the first unit given to a work counts. m_works keeps the order of arrival, which the
    // map, sorted by name, would lose.
    if (m_units.try_emplace(work, unit).second) {
        m_works.push_back(work);
    }
}

void Ratios::Add(const std::string& benchmark, double figure) {
    // For "parse/pugixml/full" the side starts at 6 and ends before 13, and the work is "parse". A
    // slash inside a work's name would shift the split.
    const std::size_t sideStart = benchmark.find('/') + 1;
    const std::size_t sideEnd = benchmark.find('/', sideStart);
    Row(benchmark.substr(0, sideStart - 1), "ms");
    if (const std::string side = benchmark.substr(sideStart, sideEnd - sideStart);
        std::count(m_sides.begin(), m_sides.end(), side) == 0) {
        m_sides.push_back(side);
    }
    m_figures[benchmark].push_back(figure);
}

// False would stop the benchmarks from running.
bool Ratios::ReportContext(const Context&) {
    return true;
}

void Ratios::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates such as means are skipped. The time is a sum in seconds: 2 s over 100
        // iterations give 20 ms.
        if (run.run_type == Run::RT_Iteration) {
            Add(run.run_name.function_name, 1000 * run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }
}

void Ratios::Print() const {
    PrintComparisons();
    PrintGrowth();
    PrintGains();
}

void Ratios::PrintComparisons() const {
    const std::string ours = Drevan().Name();
    std::printf(
        "\nOur median figure, and each side's as a multiple of its peer's in the same round: the median of the "
        "rounds, and ours lowest and highest\n\n");
    std::vector<std::string> heading = {"Work", "peer", ours, "× peer", "lowest–highest"};
    for (const Library* library : {&Xerces(), &Pugixml()}) {
        heading.push_back(library->Name() + " × peer");
    }
    PrintHeading(heading);
    for (const std::string& work : m_works) {
        const std::string peer = PeerOf(work);
        const auto found = m_figures.find(Name(work, ours, Full));
        if (found == m_figures.end()) {
            continue;
        }
        // Without a peer the name matches no figure, so the ratios are empty and show as a dash.
        const Figures ratios = Quotients(Name(work, ours, Full), Name(work, peer, Full));
        std::vector<std::string> line = {work, peer.empty() ? "–" : peer,
                                         Median(found->second) + " " + m_units.at(work), Median(ratios),
                                         Spread(ratios)};
        for (const Library* library : {&Xerces(), &Pugixml()}) {
            line.push_back(Median(Quotients(Name(work, library->Name(), Full), Name(work, peer, Full))));
        }
        PrintLine(line);
    }
}

void Ratios::PrintGrowth() const {
    const std::string ours = Drevan().Name(), bare = Libxml2().Name();
    std::printf("\nThe time of the whole work as a multiple of a tenth of it\n\n");
    PrintHeading({"Work", ours, bare});
    for (const std::string& work : m_works) {
        // Work that grows in proportion to its input shows about 10.
        if (m_figures.contains(Name(work, ours, Tenth))) {
            PrintLine({work, Median(Quotients(Name(work, ours, Full), Name(work, ours, Tenth))),
                       Median(Quotients(Name(work, bare, Full), Name(work, bare, Tenth)))});
        }
    }
}

void Ratios::PrintGains() const {
    const std::string ours = Drevan().Name(), bare = Libxml2().Name();
    std::printf("\nWork done by eight threads on their own documents, as a multiple of one thread's\n\n");
    PrintHeading({"Work", ours, bare});
    constexpr double ThreadCount = 8;
    for (const std::string& work : m_works) {
        if (m_figures.contains(Name(work, ours, EightThreads))) {
            std::vector<std::string> line = {work};
            for (const std::string& side : {ours, bare}) {
                // One thread's time goes on top: 10 ms alone and 16 ms for eight give 8 × 10 / 16
                // = 5, and perfect scaling gives 8.
                line.push_back(
                    Median(Quotients(Name(work, side, OneThread), Name(work, side, EightThreads), ThreadCount)));
            }
            PrintLine(line);
        }
    }
}

std::string Ratios::PeerOf(const std::string& work) const {
    const std::string ours = Drevan().Name();
    std::string peer;
    for (const std::string& side : m_sides) {
        // The first other side with a full figure is taken, and libxml2 replaces it wherever it
        // stands in the list.
        if (side != ours && m_figures.contains(Name(work, side, Full)) && (peer.empty() || side == Libxml2().Name())) {
            peer = side;
        }
    }
    return peer;
}

Ratios::Figures Ratios::Quotients(const std::string& top, const std::string& bottom, double factor) const {
    const auto tops = m_figures.find(top), bottoms = m_figures.find(bottom);
    Figures quotients;
    if (tops != m_figures.end() && bottoms != m_figures.end()) {
        // Pairs figures by position and drops rounds that only one side has: 10, 12 over 5, 4, 6
        // give 2 and 3.
        for (std::size_t round = 0; round < std::min(tops->second.size(), bottoms->second.size()); ++round) {
            quotients.push_back(factor * tops->second[round] / bottoms->second[round]);
        }
    }
    return quotients;
}
