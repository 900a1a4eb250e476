// One frame of the real main scene with a herd of roaming adults: the world view open, the bed unpacked,
// the adults spread over the walking range as roaming leaves them (most of them out of sight). A frame is
// everything but turning the draw list into pixels: physics steps, pointer events, updates, routines and
// building the draw list. The adult count is the argument: 10 is a full herd, 1,000 a stress world, 0 the
// world alone.
// Prints nanoseconds per adult per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"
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

// How many pairs of trigger boxes overlap now: each pair is reported to both sides every physics step.
size_t TouchingPairs(const hk::Runtime& _rt) {
    std::vector<hk::Aabb> boxes;
    for (const hk::TriggerBox* box : _rt.FindObjectsOfType<hk::TriggerBox>())
        boxes.push_back(box->WorldBounds());
    size_t pairs = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) pairs += boxes[i].Overlaps(boxes[j]);
    return pairs;
}

void BM_WorldFrame(benchmark::State& _state) {
    const int adults = static_cast<int>(_state.range(0));
    hk::Runtime rt;
    if (!OpenWorld(rt, adults)) {
        _state.SkipWithError("the main scene did not open");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) rt.Frame(kFrameSeconds);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(_state.iterations());
    if (adults > 0) _state.counters["ns_per_adult"] = elapsed.count() / (frames * adults);
    _state.counters["draw_commands"] = static_cast<double>(rt.GetDrawList().Size());
    _state.counters["touching_pairs"] = static_cast<double>(TouchingPairs(rt));
}
// 0 is the world without adults, what every frame costs whoever lives in it.
BENCHMARK(BM_WorldFrame)->Arg(0)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
