// The cost of one saved-progress write and one read on a real store file, as the game pays it whenever a
// value changes. Prints microseconds per operation as "us_per_write" / "us_per_read".
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/store/DataFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "herdkeeper-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Wall-clock microseconds per iteration: a write's cost includes the time spent in the kernel.
void CountMicroseconds(benchmark::State& _state, const char* _name,
                       std::chrono::steady_clock::duration _spent) {
    const double micros = std::chrono::duration<double, std::micro>(_spent).count();
    _state.counters[_name] =
        micros / static_cast<double>(std::max<benchmark::IterationCount>(_state.iterations(), 1));
}

void SetInt(benchmark::State& _state) {
    BenchFolder folder;
    hk::Log log;
    auto store = hk::SqliteStore::Open(hk::StoreFile(folder.path), log);
    if (!store) {
        _state.SkipWithError("cannot open a store in the temporary folder");
        return;
    }
    int coins = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) store->SetInt("Coins", ++coins);
    CountMicroseconds(_state, "us_per_write", std::chrono::steady_clock::now() - start);
}
BENCHMARK(SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void GetInt(benchmark::State& _state) {
    BenchFolder folder;
    hk::Log log;
    auto store = hk::SqliteStore::Open(hk::StoreFile(folder.path), log);
    if (!store) {
        _state.SkipWithError("cannot open a store in the temporary folder");
        return;
    }
    for (int i = 0; i < 100; ++i) store->SetInt("creature" + std::to_string(i), i % 3);
    int sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) benchmark::DoNotOptimize(sum += store->GetInt("creature42"));
    CountMicroseconds(_state, "us_per_read", std::chrono::steady_clock::now() - start);
}
BENCHMARK(GetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
