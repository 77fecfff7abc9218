// DrevanVelkor, through its public header, beside three other libraries. Making a tree includes freeing it.

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>

#include "Library.h"
#include "Memory.h"
#include "Ratios.h"
#include "Records.h"
#include "Searching.h"

namespace {

constexpr std::size_t RecordCount = 100000;
constexpr std::size_t RecordsInAKilobyte = 5;
constexpr int Rounds = 5;
constexpr int LargestHeapBlock = 32 << 20;

using Step = std::function<void()>;

/// Does what is not to be timed, and returns what is; nothing when the library cannot do the work.
using Work = std::function<Step(Library&, Records&)>;

void Register(const std::string& name, const Work& work, Library& library, Records& records, const char* variant) {
    const auto run = [work, &library, &records](benchmark::State& state) {
        // Each starts from a heap without holes, and is timed once that heap has grown to its needs.
        malloc_trim(0);
        const Step step = work(library, records);
        step();
        for ([[maybe_unused]] auto iteration : state) {
            step();
        }
    };
    benchmark::RegisterBenchmark((name + "/" + library.Name() + "/" + variant).c_str(), run)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

/// Work on a parsed tree, whose answer must be what `expected` says.
template <typename Method>
Work OnTree(Method method, std::size_t (*expected)(const Records&)) {
    return [=](Library& library, Records& records) -> Step {
        const std::shared_ptr<Tree> tree = library.Parse(records.text);
        const std::optional<std::size_t> answer = ((*tree).*method)();
        if (answer && answer != expected(records)) {
            throw std::runtime_error(library.Name() + " gave a wrong answer");
        }
        return answer ? Step([=] { benchmark::DoNotOptimize(((*tree).*method)()); }) : nullptr;
    };
}

Step Parse(Library& library, Records& records) {
    return [&] { library.Parse(records.text); };
}

Step Load(Library& library, Records& records) {
    return [&] { library.Load(records.path); };
}

Step Save(Library& library, Records& records) {
    return [tree = std::shared_ptr(library.Parse(records.text)), path = records.path + ".saved"] { tree->Save(path); };
}

Step Build(Library& library, Records& records) {
    return [&] { library.Build(records.count); };
}

/// Each thread parses, walks and queries a document of its own, many times.
Work OnThreads(int threadCount) {
    return [=](Library& library, Records& records) -> Step {
        return [=, &library, &records] {
            std::vector<std::jthread> threads;
            for (int i = 0; i < threadCount; ++i) {
                threads.emplace_back([&] {
                    for (int round = 0; round < 200; ++round) {
                        const std::unique_ptr<Tree> tree = library.Parse(records.text);
                        benchmark::DoNotOptimize(tree->Walk() + *tree->Select());
                    }
                });
            }
        };
    };
}

/// Round by round rather than one benchmark after the other, so that a busy minute of the machine spoils no best time.
void RunRegistered(Ratios& ratios) {
    for (int round = 0; round < Rounds; ++round) {
        benchmark::RunSpecifiedBenchmarks(&ratios);
    }
    benchmark::ClearRegisteredBenchmarks();
}

void RunAll(const std::filesystem::path& folder) {
    Records full(RecordCount, folder / "full.xml"), tenth(RecordCount / 10, folder / "tenth.xml");
    Records small(RecordsInAKilobyte, folder / "small.xml"), medium(100, folder / "medium.xml");
    Records smallTimesTen(10 * RecordsInAKilobyte, folder / "small-times-ten.xml");

    const struct {
        const char* name;
        Work work;
        Records& full;
        Records* tenth;
    } rows[] = {
        {"parse", Parse, full, &tenth},
        {"parse 1 KB", Parse, small, nullptr},
        {"parse 10 KB", Parse, smallTimesTen, &small},
        {"load", Load, full, &tenth},
        {"walk", OnTree(&Tree::Walk, [](const Records& r) { return r.NameLength(); }), full, &tenth},
        {"selectNodes",
         OnTree(&Tree::Select, [](const Records& r) { return (r.count + r.RareEvery - 1) / r.RareEvery; }), full,
         &tenth},
        {"selectSingleNode per record", OnTree(&Tree::SelectFromEachRecord, [](const Records& r) { return r.count; }),
         full, &tenth},
        {"save", Save, full, &tenth},
        {"create and append", Build, full, &tenth},
        {"item(i) both ways", OnTree(&Tree::LoopOverItems, [](const Records& r) { return 2 * (2 * r.count + 1); }),
         full, &tenth},
    };
    for (const auto& row : rows) {
        for (Library* library : {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()}) {
            if (row.work(*library, small)) {
                Register(row.name, row.work, *library, row.full, Ratios::Full);
            }
        }
        for (Library* library : {&Drevan(), &Libxml2()}) {
            if (row.tenth != nullptr && row.work(*library, small)) {
                Register(row.name, row.work, *library, *row.tenth, Ratios::Tenth);
            }
        }
    }
    Ratios ratios;
    RunRegistered(ratios);

    // These come last: once a process has had a second thread, the C library's locks and allocator stay slower.
    for (Library* library : {&Drevan(), &Libxml2()}) {
        Register("parse, walk and select", OnThreads(1), *library, medium, Ratios::OneThread);
        Register("parse, walk and select", OnThreads(8), *library, medium, Ratios::EightThreads);
    }
    RunRegistered(ratios);

    ratios.Print();
    ReportMemory(full.path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == MemoryFlag) {
        PrintOwnCost(argv[2], argv[3]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::string folder = std::filesystem::temp_directory_path() / "drevan-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror(folder.c_str());
        return 1;
    }
    // Otherwise the time goes to page faults, for whichever library happens to leave the top of the heap free. What a
    // first load costs with them is measured apart.
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    RunAll(folder);
    RunSearchBenchmark(folder);
    std::filesystem::remove_all(folder);
}
