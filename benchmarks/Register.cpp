#include "Register.h"

#include <malloc.h>

#include <benchmark/benchmark.h>

void Register(const std::string& work, const std::string& side, const std::string& variant,
              std::function<Step()> prepare) {
    const auto run = [prepare = std::move(prepare)](benchmark::State& state) {
        // Each starts from a heap without holes, and is timed once that heap has grown to its needs.
        malloc_trim(0);
        const Step step = prepare();
        for ([[maybe_unused]] auto iteration : state) {
            step();
        }
    };
    benchmark::RegisterBenchmark((work + "/" + side + "/" + variant).c_str(), run)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}
