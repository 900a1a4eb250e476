// One frame of the real main scene with a herd of roaming adults: the world view open, the bed unpacked,
// the adults spread over the walking range as roaming leaves them (most of them out of sight). A frame is
// everything but turning the draw list into pixels: physics steps, pointer events, updates, routines and
// building the draw list. The adult count is the argument: 10 is a full herd, 1,000 a stress world, 0 the
// world alone.
// Prints nanoseconds per adult and per touching pair per frame, the touching pairs, the contact reports
// that reached a handler per frame and the draw commands of a frame. BM_WorldPanned adds a finger panning
// the world, so each frame also routes a pointer event through the menus to the world beneath them, and
// prints how many layouts of the interface a frame ran.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/AdultCreature.h"
#include "game/ui/MenuManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kBed = "Bed";

// Opens the shipped game on a saved game past the tutorial with the bed unpacked, and places the adults.
bool OpenWorld(hk::Runtime& _rt, int _adults) {
    auto& store = _rt.Platform().Store();
    store.SetInt(herd::GameData::kCompleteTutorialKey, 1);
    store.SetInt(herd::GameData::kHasPickedAgeKey, 1);
    store.SetInt(std::string(kBed) + herd::GameData::kUnlockedSuffix, 1);
    store.SetInt(herd::GameData::UnpackedKey(kBed), 1);
    if (herd::GameScenes::Open(_rt, std::filesystem::path(HK_DATA_DIR) / "content.json")) return false;
    for (int i = 0; i < 600 && _rt.Scenes().ActiveScene() != herd::Preloader::kMainScene; ++i)
        _rt.Frame(kFrameSeconds);
    if (_rt.Scenes().ActiveScene() != herd::Preloader::kMainScene) return false;
    _rt.Frame(kFrameSeconds);

    herd::GameManager& game = herd::GameManager::Instance();
    herd::MenuManager::Instance().DisplayWorldMenu();
    hk::Random& random = _rt.GetRandom();
    for (int i = 0; i < _adults; ++i) {
        herd::CreatureData& record = game.creatures[static_cast<size_t>(i) % game.creatures.size()];
        const hk::Vec2 spot{static_cast<float>(random.Range(game.xDistanceLeft, game.xDistanceRight)),
                            static_cast<float>(random.Range(herd::AdultCreature::kTargetMinY,
                                                            herd::AdultCreature::kTargetMaxY))};
        hk::GameObject& o = _rt.Instantiate(record.levels.adult, game.floor.Get(), [&](hk::GameObject& _o) {
            auto* adult = _o.GetComponent<herd::AdultCreature>();
            adult->ID = record.ID;
            adult->skinName = herd::CreatureData::SkinName(record.skinName);
            adult->position = spot;
            _o.SetLocalPosition(spot);
        });
        game.activeCreatures.emplace_back(o.GetComponent<herd::AdultCreature>());
    }
    // Started, walking, meeting and tiring.
    for (int i = 0; i < 300; ++i) _rt.Frame(kFrameSeconds);
    return true;
}

// Kept out of line so that a profiler can count what the frames alone cost (divide by the 60 frames):
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' build/release/world_bench
//            --benchmark_filter='WorldFrameCounted/1000/'
// Callgrind counts calls over the whole run (the opening and the warm-up frames too) but instructions only
// inside this function, so calls divided by 60 overstate a frame's: steps_per_frame is the true count.
[[gnu::noinline]] void MeasuredFrame(hk::Runtime& _rt) { _rt.Frame(kFrameSeconds); }

void BM_WorldFrame(benchmark::State& _state) {
    const int adults = static_cast<int>(_state.range(0));
    hk::Runtime rt;
    if (!OpenWorld(rt, adults)) {
        _state.SkipWithError("the main scene did not open");
        return;
    }
    const size_t layoutsBefore = rt.Ui().Layouts();
    const size_t ordersBefore = rt.Order().Rebuilds();
    const uint64_t reportsBefore = rt.Physics().ReportsDelivered();
    const uint64_t stepsBefore = rt.Physics().Steps();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) MeasuredFrame(rt);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(_state.iterations());
    const auto pairs = static_cast<double>(rt.Physics().ContactCount());
    if (adults > 0) _state.counters["ns_per_adult"] = elapsed.count() / (frames * adults);
    if (pairs > 0) _state.counters["ns_per_pair"] = elapsed.count() / (frames * pairs);
    _state.counters["draw_commands"] = static_cast<double>(rt.GetDrawList().Size());
    _state.counters["layouts_per_frame"] = static_cast<double>(rt.Ui().Layouts() - layoutsBefore) / frames;
    _state.counters["orders_per_frame"] = static_cast<double>(rt.Order().Rebuilds() - ordersBefore) / frames;
    // Each pair of trigger boxes that overlaps is a contact, reported at every physics step to the
    // components of both sides that handle it.
    _state.counters["touching_pairs"] = pairs;
    _state.counters["steps_per_frame"] = static_cast<double>(rt.Physics().Steps() - stepsBefore) / frames;
    _state.counters["reports_per_frame"] =
        static_cast<double>(rt.Physics().ReportsDelivered() - reportsBefore) / frames;
}
// A finger held on the sky sweeps back and forth, panning the world: every frame a pointer move is
// hit-tested against the world view's menus and the world beneath them, then dragged.
void BM_WorldPanned(benchmark::State& _state) {
    const int adults = static_cast<int>(_state.range(0));
    hk::Runtime rt;
    if (!OpenWorld(rt, adults)) {
        _state.SkipWithError("the main scene did not open");
        return;
    }
    constexpr float kSweep = 300.0f, kStep = 20.0f;
    const hk::Vec2 sky = hk::SceneToScreen({-400.0f, 300.0f});
    rt.GetInput().QueuePointer({hk::PointerInput::Type::Down, sky, 0});
    MeasuredFrame(rt);
    const size_t layoutsBefore = rt.Ui().Layouts();
    float x = 0.0f, step = kStep;
    for (auto _ : _state) {
        if (std::abs(x + step) > kSweep) step = -step;
        x += step;
        rt.GetInput().QueuePointer({hk::PointerInput::Type::Move, sky + hk::Vec2{x, 0.0f}, 0});
        MeasuredFrame(rt);
    }
    const auto frames = static_cast<double>(_state.iterations());
    _state.counters["layouts_per_frame"] = static_cast<double>(rt.Ui().Layouts() - layoutsBefore) / frames;
    _state.counters["draw_commands"] = static_cast<double>(rt.GetDrawList().Size());
}
BENCHMARK(BM_WorldPanned)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPanned)
    ->Name("BM_WorldPannedCounted")
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

// 0 is the world without adults, what every frame costs whoever lives in it; 10,000 is the crowd that shows
// how the contacts grow.
BENCHMARK(BM_WorldFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
// A fixed number of frames, for counting instructions under a profiler.
BENCHMARK(BM_WorldFrame)
    ->Name("BM_WorldFrameCounted")
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
