// What the headless renderer costs on the 1920x1080 software surface, for a scene of a sky and ground
// gradient, N rounded panels and ellipses (creatures are made of such shapes), a few texts and pictures:
//   RenderFrame         turning one frame's draw list into pixels (ms_per_frame)
//   PresentStillFrame   the presenter handed the list it showed last time: it tells it is the same and
//                       neither draws nor presents (us_per_still_frame)
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "frontend/DrawListRenderer.h"
#include "frontend/FramePresenter.h"

namespace {

// Fills the list once, before timing starts, so the measured loop pays for rendering and not for
// building commands.
void BuildScene(hk::DrawList& _list, int _shapes) {
    _list.Clear();
    _list.AddRect({0, 0, 1920, 1080}, hk::Color::Rgb(120, 200, 255));
    _list.AddRoundedRect({}, {0, 760, 1920, 320}, 0, hk::Color::Rgb(120, 210, 100),
                         hk::Color::Rgb(70, 150, 70));
    for (int i = 0; i < _shapes; ++i) {
        // The multipliers scatter the shapes without a random source, so every run draws the same
        // scene. Shape 14 gets x = 1918 % 1800 = 118 and y = 994 % 900 = 94; being even, it is an
        // ellipse centred on (178, 154).
        const float x = static_cast<float>((i * 137) % 1800), y = static_cast<float>((i * 71) % 900);
        if (i % 2 == 0)
            _list.AddEllipse(hk::Affine::Make({x + 60, y + 60}, i * 7.0f, {1, 1}), {}, {60, 36},
                             hk::Color::Rgb(255, 180, 220), hk::Color::Rgb(220, 120, 200));
        else
            _list.AddRoundedRect({}, {x, y, 160, 90}, 24, hk::Color::Rgb(255, 250, 240),
                                 hk::Color::Rgb(240, 220, 250));
    }
    for (int i = 0; i < 6; ++i)
        _list.AddText({100.0f + i * 300, 60, 280, 80}, "Coins " + std::to_string(i * 10), 48, hk::Color{});
    // The name must match the picture that RenderFrame registers.
    for (int i = 0; i < 4; ++i)
        _list.AddPicture({200.0f + i * 400, 500, 128, 128}, "dot", hk::Color{}, i * 15.0f);
}

// The software surface with its renderer, fonts and the one picture the scene uses.
struct SoftwareScreen {
    hk::PictureLibrary pictures;
    hk::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32)};
    hk::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    std::optional<hk::DrawListRenderer> renderer;

    // False, with the benchmark skipped, when the fonts cannot be opened.
    bool Open(benchmark::State& _state) {
        pictures.Register("dot", {128, 128}, [](hk::DrawList& _l, hk::Vec2 _size) {
            _l.AddEllipse({}, _size * 0.5f, _size * 0.5f, hk::Color::Rgb(255, 220, 90),
                          hk::Color::Rgb(250, 160, 40));
        });
        renderer.emplace(sdl.get(), pictures);
        std::string error;
        if (renderer->OpenFonts(error)) return true;
        _state.SkipWithError(error.c_str());
        return false;
    }
};

void RenderFrame(benchmark::State& _state) {
    TTF_Init();
    {
        SoftwareScreen screen;
        if (!screen.Open(_state)) return TTF_Quit();
        hk::DrawList list;
        BuildScene(list, static_cast<int>(_state.range(0)));
        const hk::Letterbox box = hk::Letterbox::Fit({1920, 1080});
        double seconds = 0.0;
        for (auto _ : _state) {
            const auto start = std::chrono::steady_clock::now();
            screen.renderer->Render(list, box);
            SDL_RenderPresent(screen.sdl.get());
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        _state.counters["ms_per_frame"] = seconds * 1000.0 / static_cast<double>(_state.iterations());
    }
    TTF_Quit();
}
BENCHMARK(RenderFrame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void PresentStillFrame(benchmark::State& _state) {
    TTF_Init();
    {
        SoftwareScreen screen;
        if (!screen.Open(_state)) return TTF_Quit();
        hk::FramePresenter presenter(screen.sdl.get(), *screen.renderer, hk::FramePresenter::Mode::Full);
        hk::DrawList list;
        BuildScene(list, static_cast<int>(_state.range(0)));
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
