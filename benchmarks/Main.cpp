// DrevanVelkor, through its public header, beside three other libraries, in rounds. Making a tree includes freeing it.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <benchmark/benchmark.h>

#include "Library.h"
#include "Memory.h"
#include "Ratios.h"
#include "Records.h"
#include "Register.h"
#include "Searching.h"

namespace {

constexpr std::size_t RecordCount = 100000;
constexpr std::size_t CachedRecordCount = 1000;
constexpr std::size_t RecordsInAKilobyte = 5;
constexpr int Rounds = 3;
constexpr int LargestHeapBlock = 32 << 20;

/// Prepares one library's side of a work on the records (see Register); nothing when the library cannot do the work.
using Work = std::function<Step(Library&, Records&)>;

void Check(bool agrees, const Library& library) {
    if (!agrees) {
        throw std::runtime_error(library.Name() + " gave a wrong answer");
    }
}

/// Work on a parsed tree, whose answer must be what `expected` says.
template <typename Method>
Work OnTree(Method method, std::size_t (*expected)(const Records&)) {
    return [=](Library& library, Records& records) -> Step {
        const std::shared_ptr<Tree> tree = library.Parse(records.text);
        const std::optional<std::size_t> answer = ((*tree).*method)();
        if (!answer) {
            return nullptr;
        }
        Check(answer == expected(records), library);
        return [=] { benchmark::DoNotOptimize(((*tree).*method)()); };
    };
}

Step Parse(Library& library, Records& records) {
    Check(library.Parse(records.text)->Walk() == records.NameLength(), library);
    return [&] { library.Parse(records.text); };
}

Step Load(Library& library, Records& records) {
    Check(library.Load(records.path)->Walk() == records.NameLength(), library);
    return [&] { library.Load(records.path); };
}

/// The saved file is read back by libxml2, the same for all.
Step Save(Library& library, Records& records) {
    const std::shared_ptr<Tree> tree = library.Parse(records.text);
    const std::string path = records.path + ".saved";
    tree->Save(path);
    Check(Libxml2().Load(path)->Walk() == records.NameLength(), library);
    return [=] { tree->Save(path); };
}

/// Every library builds a root "items" of elements "item", each with kind="common" and the text "some text".
Step Build(Library& library, Records& records) {
    const std::unique_ptr<Tree> tree = library.Build(records.count);
    Check(tree->Walk() == std::string_view("items").size() + records.count * std::string_view("item").size() &&
              tree->TextLength() == records.count * std::string_view("some text").size(),
          library);
    return [&] { library.Build(records.count); };
}

/// Each thread parses, walks and queries a document of its own, many times.
Work OnThreads(int threadCount) {
    return [=](Library& library, Records& records) -> Step {
        const std::unique_ptr<Tree> tree = library.Parse(records.text);
        Check(tree->Walk() == records.NameLength() && tree->Select() == records.RareCount(), library);
        return [=, &library, &records] {
            std::vector<std::jthread> threads;
            threads.reserve(threadCount);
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

/// Whether a work is measured before the process has had a second thread, or after.
enum class Phase { Alone, AfterThreads };

struct Row {
    const char* name;
    Work work;
    Records& records;
    Records* tenth;
    Phase phase = Phase::Alone;
};

void RegisterSide(const Row& row, Library& library, Records& records, const char* variant) {
    Register(row.name, library.Name(), variant, [&row, &library, &records] { return row.work(library, records); });
}

/// Registers the rows of the phase, for each library that can do their work on the trial records.
void RegisterRows(std::span<const Row> rows, Phase phase, Records& trial) {
    for (const Row& row : rows) {
        if (row.phase != phase) {
            continue;
        }
        for (Library* library : {&Drevan(), &Libxml2(), &Xerces(), &Pugixml()}) {
            if ((phase == Phase::Alone || library == &Drevan() || library == &Libxml2()) && row.work(*library, trial)) {
                RegisterSide(row, *library, row.records, Ratios::Full);
            }
        }
        for (Library* library : {&Drevan(), &Libxml2()}) {
            if (row.tenth != nullptr && row.work(*library, trial)) {
                RegisterSide(row, *library, *row.tenth, Ratios::Tenth);
            }
        }
    }
}

/// Round by round rather than one benchmark after the other, so that a busy minute of the machine spoils one round of
/// every work rather than all rounds of one.
void RunRounds(Ratios& ratios) {
    for (int round = 1; round <= Rounds; ++round) {
        std::fprintf(stderr, "round %d of %d\n", round, Rounds);
        benchmark::RunSpecifiedBenchmarks(&ratios);
    }
    benchmark::ClearRegisteredBenchmarks();
}

void RunAll(const std::filesystem::path& folder) {
    Records full(RecordCount, folder / "full.xml"), tenth(RecordCount / 10, folder / "tenth.xml");
    Records cached(CachedRecordCount, folder / "cached.xml");
    Records small(RecordsInAKilobyte, folder / "small.xml"), medium(100, folder / "medium.xml");
    Records smallTimesTen(10 * RecordsInAKilobyte, folder / "small-times-ten.xml");

    const Work walk = OnTree(&Tree::Walk, [](const Records& r) { return r.NameLength(); });
    const Row rows[] = {
        {"walk every node, reading types and names", walk, full, &tenth},
        {"the same walk over 1,000 records (0.2 MB)", walk, cached, nullptr},
        {"the same walk after a second thread has run", walk, full, nullptr, Phase::AfterThreads},
        {"`createDocument` and `parse` of 1 KB", Parse, small, nullptr},
        {"`parse` of 10 KB", Parse, smallTimesTen, &small},
        {"`parse` of 20 MB", Parse, full, &tenth},
        {"create and append 100,000 elements with an attribute and a text", Build, full, &tenth},
        {"one `selectNodes` with a predicate", OnTree(&Tree::Select, [](const Records& r) { return r.RareCount(); }),
         full, &tenth},
        {"`selectSingleNode(L\"price\")` from each record",
         OnTree(&Tree::SelectFromEachRecord, [](const Records& r) { return r.count; }), full, &tenth},
        {"`load` of 20 MB", Load, full, &tenth},
        {"`save` of 20 MB", Save, full, &tenth},
        {"`item(i)` forwards and backwards",
         OnTree(&Tree::LoopOverItems, [](const Records& r) { return 2 * (2 * r.count + 1); }), full, &tenth},
    };
    Ratios ratios;
    for (const Row& row : rows) {
        ratios.Row(row.name, "ms");
    }
    RegisterRows(rows, Phase::Alone, small);
    RunRounds(ratios);

    // These come last: once a process has had a second thread, the C library's locks and allocator stay slower.
    std::jthread([] {}).join();
    RegisterRows(rows, Phase::AfterThreads, small);
    const Row threads[] = {{"parse, walk and select", OnThreads(1), medium, nullptr},
                           {"parse, walk and select", OnThreads(8), medium, nullptr}};
    for (Library* library : {&Drevan(), &Libxml2()}) {
        RegisterSide(threads[0], *library, medium, Ratios::OneThread);
        RegisterSide(threads[1], *library, medium, Ratios::EightThreads);
    }
    RunRounds(ratios);

    std::fprintf(stderr, "search\n");
    MeasureSearch(folder, Rounds, ratios);
    std::fprintf(stderr, "memory\n");
    MeasureMemory(full.path, Rounds, ratios);
    ratios.Print();
    PrintMemoryOfEdits();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == MemoryFlag) {
        PrintOwnCost(argv[2], argv[3], argv[4]);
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
    std::filesystem::remove_all(folder);
}
