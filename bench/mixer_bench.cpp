// How long the audio thread holds the mixer for one device buffer (512 stereo frames at 48 kHz, about
// 10.7 ms of sound) with a given number of playing voices, pitched so every sample is interpolated.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

namespace {

void MixBuffer(benchmark::State& _state) {
    hk::Mixer mixer;
    const hk::ClipPtr clip =
        hk::Synth("tone", 2.0f, true).Tone(440.0f, 0.0f, 2.0f, hk::Wave::Sine, {}, 0.5f).Build();
    for (int i = 0; i < _state.range(0); ++i) {
        const hk::Mixer::VoiceId v = mixer.AddVoice();
        mixer.Configure(v, {clip, 0.3f, 1.0f + 0.01f * static_cast<float>(i), true});
        mixer.Play(v);
    }
    std::vector<float> out(512 * 2);
    for (auto _ : _state) {
        mixer.Mix(out.data(), 512, 2, 48000);
        benchmark::DoNotOptimize(out.data());
    }
    _state.counters["voices"] = static_cast<double>(_state.range(0));
}
BENCHMARK(MixBuffer)->Arg(1)->Arg(8)->Arg(24);

}  // namespace

BENCHMARK_MAIN();
