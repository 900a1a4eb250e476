// The cost of one saved-progress write and one read on a real store file, as the game pays it whenever a
// value changes. Prints microseconds per operation as "us_per_write" / "us_per_read".
// And what the once-a-minute checkpoint costs the frame that starts it: done on the frame itself (as at
// exit) or handed to the store's worker (as during play). Prints "ms_on_frame" for the call and
// "ms_next_write" for the first write after it, which starts the journal over.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/store/DataFolder.h"
#include "engine/store/SqliteStore.h"

namespace {

// A store file in a fresh temporary folder, removed afterwards; the benchmark is skipped when it cannot open.
class BenchStore {
public:
    explicit BenchStore(benchmark::State& _state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "herdkeeper-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        if (!path_.empty()) store = hk::SqliteStore::Open(hk::StoreFile(path_), log_);
        if (!store) _state.SkipWithError("cannot open a store in the temporary folder");
    }
    ~BenchStore() {
        store.reset();
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::unique_ptr<hk::SqliteStore> store;

private:
    std::filesystem::path path_;
    hk::Log log_;
};

// Wall-clock microseconds per iteration: a write's cost includes the time spent in the kernel.
void CountMicroseconds(benchmark::State& _state, const char* _name,
                       std::chrono::steady_clock::duration _spent) {
    const double micros = std::chrono::duration<double, std::micro>(_spent).count();
    _state.counters[_name] =
        micros / static_cast<double>(std::max<benchmark::IterationCount>(_state.iterations(), 1));
}

void SetInt(benchmark::State& _state) {
    BenchStore bench(_state);
    if (!bench.store) return;
    hk::SqliteStore& store = *bench.store;
    int coins = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) store.SetInt("Coins", ++coins);
    CountMicroseconds(_state, "us_per_write", std::chrono::steady_clock::now() - start);
}
BENCHMARK(SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void GetInt(benchmark::State& _state) {
    BenchStore bench(_state);
    if (!bench.store) return;
    hk::SqliteStore& store = *bench.store;
    for (int i = 0; i < 100; ++i) store.SetInt("creature" + std::to_string(i), i % 3);
    int sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) benchmark::DoNotOptimize(sum += store.GetInt("creature42"));
    CountMicroseconds(_state, "us_per_read", std::chrono::steady_clock::now() - start);
}
BENCHMARK(GetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A minute of play's writes, then the checkpoint; only the frame's share is timed.
template <bool kInBackground>
void CheckpointAfterAMinute(benchmark::State& _state) {
    BenchStore bench(_state);
    if (!bench.store) return;
    hk::SqliteStore& store = *bench.store;
    using Clock = std::chrono::steady_clock;
    Clock::duration onFrame{}, nextWrite{};
    int coins = 0;
    for (auto _ : _state) {
        for (int i = 0; i < 40; ++i) store.SetInt("creature" + std::to_string(i % 12), ++coins);
        store.WaitForCheckpoint();  // the last minute's is long done
        const auto start = Clock::now();
        if constexpr (kInBackground)
            store.CheckpointInBackground();
        else
            store.Checkpoint();
        const auto called = Clock::now();
        store.SetInt("Coins", ++coins);
        const auto written = Clock::now();
        onFrame += called - start;
        nextWrite += written - called;
        _state.SetIterationTime(std::chrono::duration<double>(written - start).count());
    }
    const auto perIteration = [&](Clock::duration _spent) {
        return std::chrono::duration<double, std::milli>(_spent).count() /
               static_cast<double>(std::max<benchmark::IterationCount>(_state.iterations(), 1));
    };
    _state.counters["ms_on_frame"] = perIteration(onFrame);
    _state.counters["ms_next_write"] = perIteration(nextWrite);
}
BENCHMARK_TEMPLATE(CheckpointAfterAMinute, false)
    ->Name("CheckpointOnTheFrame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(CheckpointAfterAMinute, true)
    ->Name("CheckpointOnTheWorker")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
