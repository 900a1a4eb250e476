// What a still frame costs the front end: the presenter is handed the draw list it showed last time, tells
// it is the same and neither draws nor presents. The list is a busy world (N creature-sized shapes, texts,
// pictures) on the 1920x1080 software surface. The figure is us_per_still_frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "frontend/FramePresenter.h"

namespace {

void BuildWorld(hk::DrawList& _list, int _shapes) {
    _list.Clear();
    _list.AddRect({0, 0, 1920, 1080}, hk::Color::Rgb(120, 200, 255));
    for (int i = 0; i < _shapes; ++i) {
        const float x = static_cast<float>((i * 137) % 1800), y = static_cast<float>((i * 71) % 900);
        if (i % 2 == 0)
            _list.AddEllipse(hk::Affine::Make({x + 20, y + 20}, i * 7.0f, {1, 1}), {}, {20, 12},
                             hk::Color::Rgb(255, 180, 220), hk::Color::Rgb(220, 120, 200));
        else
            _list.AddRoundedRect({}, {x, y, 40, 24}, 8, hk::Color::Rgb(255, 250, 240),
                                 hk::Color::Rgb(240, 220, 250));
    }
    for (int i = 0; i < 8; ++i)
        _list.AddText({100.0f + i * 220, 60, 200, 80}, "Coins " + std::to_string(i * 10), 48, hk::Color{});
    for (int i = 0; i < 8; ++i) _list.AddPicture({200.0f + i * 200, 500, 128, 128}, "dot", hk::Color{});
}

void PresentStillFrame(benchmark::State& _state) {
    TTF_Init();
    {
        hk::PictureLibrary pictures;
        pictures.Register("dot", {128, 128}, [](hk::DrawList& _l, hk::Vec2 _size) {
            _l.AddEllipse({}, _size * 0.5f, _size * 0.5f, hk::Color::Rgb(255, 220, 90),
                          hk::Color::Rgb(250, 160, 40));
        });
        hk::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32));
        hk::RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
        hk::DrawListRenderer drawer(sdl.get(), pictures);
        std::string error;
        if (!drawer.OpenFonts(error)) {
            _state.SkipWithError(error.c_str());
            return;
        }
        hk::FramePresenter presenter(sdl.get(), drawer, hk::FramePresenter::Mode::Full);
        hk::DrawList list;
        BuildWorld(list, static_cast<int>(_state.range(0)));
        presenter.Show(list);  // the frame on screen
        double seconds = 0.0;
        int drawn = 0;
        for (auto _ : _state) {
            const auto start = std::chrono::steady_clock::now();
            drawn += presenter.Show(list) ? 1 : 0;
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (drawn != 0) _state.SkipWithError("a still frame was drawn again");
        _state.counters["us_per_still_frame"] = seconds * 1e6 / static_cast<double>(_state.iterations());
    }
    TTF_Quit();
}
BENCHMARK(PresentStillFrame)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
