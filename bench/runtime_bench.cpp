// One runtime frame of a scene of N objects, each moved by a component every frame, carrying a trigger box
// and running one routine that waits a second at a time. A tenth of the objects sit in clusters of five whose
// boxes overlap, so every frame reports stays; the rest stand on a grid ten rows high that stretches along x,
// as the side-scrolling world does. Prints nanoseconds per object per frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kSpacing = 100.0f;
constexpr float kBoxSize = 40.0f;
constexpr int kClusterSize = 5;

// Swings its object to and fro around where it started and counts what it hears.
class Wanderer : public hk::Component {
public:
    long stays = 0;
    long ticks = 0;

    void OnTriggerStay(hk::TriggerBox& /*_other*/) override { ++stays; }

private:
    void Start() override {
        home_ = Object().LocalPosition();
        ticking_ = StartRoutine(Tick());
    }
    void Update() override {
        hk::Vec2 p = Object().LocalPosition();
        p.x += speed_ * GetTime().deltaTime;
        if (p.x > home_.x + 10.0f || p.x < home_.x - 10.0f) speed_ = -speed_;
        Object().SetLocalPosition(p);
    }
    hk::Routine Tick() {
        while (true) {
            co_await hk::Wait::Seconds(1.0);
            ++ticks;
        }
    }

    hk::Vec2 home_;
    hk::RoutineHandle ticking_;
    float speed_ = 60.0f;
};

void BuildScene(hk::Runtime& _rt, int _count) {
    for (int i = 0; i < _count; ++i) {
        hk::GameObject& o = _rt.CreateObject("object");
        if (i % 10 == 0) {
            // Cluster members are a few units apart: their boxes always overlap while they swing.
            const int cluster = i / (10 * kClusterSize);
            const float jitter = static_cast<float>((i / 10) % kClusterSize) * 2.0f;
            o.SetLocalPosition({static_cast<float>(cluster) * kSpacing * kClusterSize + jitter, -kSpacing});
        } else {
            o.SetLocalPosition(
                {static_cast<float>(i / 10) * kSpacing, static_cast<float>(i % 10) * kSpacing});
        }
        o.AddComponent<hk::TriggerBox>(hk::Vec2{kBoxSize, kBoxSize});
        o.AddComponent<Wanderer>();
    }
}

void BM_Frame(benchmark::State& _state) {
    const int count = static_cast<int>(_state.range(0));
    hk::Runtime rt;
    BuildScene(rt, count);
    for (int i = 0; i < 120; ++i) rt.Frame(kFrameSeconds);  // started, touching, routines ticking

    const auto wanderers = rt.FindObjectsOfType<Wanderer>();
    long staysBefore = 0;
    for (const Wanderer* w : wanderers) staysBefore += w->stays;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state) rt.Frame(kFrameSeconds);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    long stays = -staysBefore;
    for (const Wanderer* w : wanderers) stays += w->stays;

    const auto frames = static_cast<double>(_state.iterations());
    _state.counters["ns_per_object"] = elapsed.count() / (frames * count);
    _state.counters["pairs"] = static_cast<double>(stays) / 2.0 / frames;  // the clusters really touch
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
