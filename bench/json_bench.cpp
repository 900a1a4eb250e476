// Reading a backup handed to `save import`: the whole text is parsed and checked before anything is
// written, so its cost grows with the number of keys. A backup of 200,000 keys is about 2.6 MB, under the
// 4 MB a file may have; a file of nothing but opening brackets is refused at the depth limit.
//   ReadContent         the game's content file parsed and checked, as at every start (us_per_read)
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/TextInput.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreBackup.h"
#include "game/content/ContentLoader.h"

namespace {

std::string BackupOfKeys(long _keys) {
    std::string text = R"({"format": "herdkeeper-progress", "version": 1, "values": {)";
    for (long i = 0; i < _keys; ++i)
        text += (i ? ", \"key" : "\"key") + std::to_string(i) + "\": " + std::to_string(i % 1000);
    return text + "}}";
}

void ImportKeys(benchmark::State& _state) {
    const std::string text = BackupOfKeys(_state.range(0));
    for (auto _ : _state) {
        hk::MemoryStore store;
        std::string error;
        if (!hk::ImportStore(store, text, error)) _state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(store);
    }
    _state.SetBytesProcessed(static_cast<int64_t>(_state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ImportKeys)->Arg(10000)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

void RefuseOpeningBrackets(benchmark::State& _state) {
    const std::string text(static_cast<size_t>(_state.range(0)), '[');
    for (auto _ : _state) {
        nlohmann::json doc;
        std::string error;
        benchmark::DoNotOptimize(hk::ParseJson(text, doc, error));
    }
}
BENCHMARK(RefuseOpeningBrackets)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void ReadContent(benchmark::State& _state) {
    const std::string file = HK_DATA_DIR "/content.json";
    std::string text, error;
    if (!hk::ReadTextFile(file, text, error)) return _state.SkipWithError(error.c_str());
    double seconds = 0.0;
    for (auto _ : _state) {
        const auto start = std::chrono::steady_clock::now();
        herd::ContentLoader::Result read = herd::ContentLoader::Parse(text, file);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!read.content) return _state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
    _state.counters["us_per_read"] = seconds * 1e6 / static_cast<double>(_state.iterations());
}
BENCHMARK(ReadContent)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
