// Reading a backup handed to `save import`: the whole text is parsed and checked before anything is
// written, so its cost grows with the number of keys. A backup of 200,000 keys is about 2.6 MB, under the
// 4 MB a file may have; a file of nothing but opening brackets is refused at the depth limit.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/TextInput.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreBackup.h"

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

}  // namespace
BENCHMARK_MAIN();
