// What a herd of animated creatures costs a frame: advancing each adult's tracks, posing its bones and
// drawing its shapes into the draw list, for herds of several sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLibrary.h"

namespace {

void AnimateHerd(benchmark::State& _state) {
    hk::SkeletonLibrary library(HK_DATA_DIR "/skeletons");
    auto adult = library.Load("adult").data;
    if (!adult) {
        _state.SkipWithError("adult skeleton did not load");
        return;
    }
    // Each creature keeps its own pose and its own tracks, while the skeleton data is loaded once
    // and shared by the whole herd through the pointer to const.
    struct Creature {
        explicit Creature(std::shared_ptr<const hk::SkeletonData> _data) : skeleton(_data) {
            state.SetData(_data);
        }
        hk::Skeleton skeleton;
        hk::AnimationState state;
    };
    const auto count = static_cast<size_t>(_state.range(0));
    std::vector<std::unique_ptr<Creature>> herd;
    for (size_t i = 0; i < count; ++i) {
        auto c = std::make_unique<Creature>(adult);
        // Odd creatures walk and even ones play Happy, so a herd of 12 has six of each and a herd
        // of 1 plays only Happy.
        c->state.SetAnimation(0, i % 2 ? "Walk" : "Happy", true);
        herd.push_back(std::move(c));
    }
    hk::DrawList list;
    // Shrinks to 15 percent, turns y over and puts the skeleton's origin at (960, 700): the point
    // (100, 200) lands at (975, 670).
    const hk::Affine toScreen{0.15f, 0, 0, -0.15f, 960, 700};
    for (auto _ : _state) {
        list.Clear();
        for (auto& c : herd) {
            c->state.Update(1.0f / 60.0f);
            // Apply writes only what the animation keys, so without this reset an unkeyed bone or
            // slot would keep whatever was last written to it.
            c->skeleton.SetToSetupPose();
            c->state.Apply(c->skeleton);
            c->skeleton.UpdateWorldTransforms();
            c->skeleton.Draw(list, toScreen);
        }
        benchmark::DoNotOptimize(list.Size());
    }
    _state.counters["creatures"] = static_cast<double>(count);
}
BENCHMARK(AnimateHerd)->Arg(1)->Arg(12)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
