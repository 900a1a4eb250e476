// What one analytics event costs the main thread with the real client: one JSON line appended and flushed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/FileAnalyticsClient.h"

namespace {

void LogEventToFile(benchmark::State& _state) {
    const auto folder = std::filesystem::temp_directory_path() / "herd-analytics-bench";
    std::filesystem::remove_all(folder);
    {
        hk::FileAnalyticsClient client(folder);
        const hk::AnalyticsClient::Event event{"Egg_Tapped", {{"3", 2}}};
        for (auto _ : _state) client.LogEvent(event);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(LogEventToFile);

}  // namespace

BENCHMARK_MAIN();
