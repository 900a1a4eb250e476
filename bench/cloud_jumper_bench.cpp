// Cloud Jumper's two costs: making a long level's cloud layout before a run (300 rows, the longest the
// progress line shows), and one frame of a run on the real main scene with all ten rows of clouds on the
// screen and above it, the creature standing on row 4. A frame is everything but turning the draw list
// into pixels: physics steps with the clouds' and rows' contact boxes, updates, routines and the draw list.
// Prints the rows made per second, and the contact boxes and draw commands of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/minigames/cloud_jumper/CJLevelData.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudLayer.h"
#include "game/ui/MenuManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLevelRows = 300;

void BM_GenerateLevel(benchmark::State& _state) {
    hk::Random random(1);
    herd::CJLevelData data(random);
    data.levelAmount = kLevelRows;
    for (auto _ : _state) {
        data.GenerateLevel();
        benchmark::DoNotOptimize(data.cloudLayers.data());
    }
    _state.counters["rows_per_second"] = benchmark::Counter(
        static_cast<double>(_state.iterations()) * kLevelRows, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMicrosecond);

// Opens the shipped game past the tour and starts a run of the 30-row level; the creature climbs to row 4
// as a player would, so the rows below have been moved up once.
herd::CloudJumper* OpenRun(hk::Runtime& _rt) {
    auto& store = _rt.Platform().Store();
    store.SetInt(herd::GameData::kCompleteTutorialKey, 1);
    store.SetInt(herd::GameData::kHasPickedAgeKey, 1);
    store.SetInt(herd::GameData::kCloudJumperLevelKey, 10);
    if (herd::GameScenes::Open(_rt, std::filesystem::path(HK_DATA_DIR) / "content.json")) return nullptr;
    for (int i = 0; i < 600 && _rt.Scenes().ActiveScene() != herd::Preloader::kMainScene; ++i)
        _rt.Frame(kFrameSeconds);
    if (_rt.Scenes().ActiveScene() != herd::Preloader::kMainScene) return nullptr;
    _rt.Frame(kFrameSeconds);
    herd::MenuManager::Instance().DisplayCloudJumpMinigame();
    herd::CloudJumper* game = herd::GameManager::Instance().cloudJumper.Get();
    // Stand still: collapses would end the run. Every row is made solid and the creature climbs straight
    // up the middle and the neighbouring column in turn.
    herd::CJLevelData::Layer solid;
    for (int c = 0; c < herd::CJLevelData::kColumns; ++c) solid.Column(c) = 1;
    for (auto& row : game->levelData->cloudLayers) row = solid;
    for (const auto& layer : game->layersPool)
        layer->GetComponent<herd::CloudLayer>()->InitLayer(solid, false);
    for (int landing = 0; landing < 5; ++landing) {
        if (landing % 2 == 0)
            game->JumpRight();
        else
            game->JumpLeft();
        for (int i = 0; i < 60 && game->jumping; ++i) _rt.Frame(kFrameSeconds);
    }
    for (int i = 0; i < 30; ++i) _rt.Frame(kFrameSeconds);
    return game->alive ? game : nullptr;
}

void BM_RunFrame(benchmark::State& _state) {
    hk::Runtime rt;
    herd::CloudJumper* game = OpenRun(rt);
    if (!game) {
        _state.SkipWithError("the run did not start");
        return;
    }
    for (auto _ : _state) rt.Frame(kFrameSeconds);
    _state.counters["layers"] = static_cast<double>(game->layersPool.size());
    _state.counters["draw_commands"] = static_cast<double>(rt.GetDrawList().Size());
    _state.counters["touching_pairs"] = static_cast<double>(rt.Physics().ContactCount());
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
