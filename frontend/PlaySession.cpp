#include "frontend/PlaySession.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "frontend/ExitSave.h"
#include "frontend/PlatformSetup.h"
#include "frontend/TextFile.h"

namespace hk {

namespace {

// While the app is in the background it only waits for the event that brings it back.
constexpr int kBackgroundWaitMs = 100;
constexpr const char* kAutoPlayDone = "Autoplay done";
constexpr const char* kGameFilesLine = "Game files from ";
constexpr int kAutoPlayStuckExitCode = 3;
// A screen that shows what it showed the frame before, with no finger down, runs its frames at this rate;
// the first change or touch brings the full rate back.
constexpr int kIdleFrameRate = 30;
// The light drawing mode is for CPUs doing the drawing: it never asks for more than this.
constexpr int kLightFrameRate = 30;
// While the loading screen shows, a window's frames paint the game's pictures ahead of their first use
// for this long each, so no later frame pays for a first paint.
constexpr double kPaintAheadSeconds = 0.008;

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

}  // namespace

PlaySession::~PlaySession() {
    lifecycle_.reset();
    input_.reset();
    audio_.reset();
    presenter_.reset();
    renderer_.reset();
    runtime_.reset();
    screen_.reset();
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
}

int PlaySession::Run() {
    std::string error;
    if (!Start(error)) {
        std::fprintf(stderr, "herdkeeper: %s\n", error.c_str());
        return 1;
    }
#ifdef __EMSCRIPTEN__
    return PlayInBrowser();
#else
    Loop();
    return Finish();
#endif
}

int PlaySession::Finish() {
    const int exitCode = SaveAtExit(runtime_->Platform().Store(), exitCode_);
    std::string error;
    if (!options_.screenshot.empty() && !SaveScreenshot(error)) {
        std::fprintf(stderr, "herdkeeper: %s\n", error.c_str());
        return 1;
    }
    return exitCode;
}

bool PlaySession::Start(std::string& _error) {
    // A file named on the command line must be there; the shipped ones are read (and a missing one
    // reported) by the game's loader.
    std::optional<GameFiles> shipped = GameFiles::FindForProgram(_error);
    if (!shipped) return false;
    files_ = std::move(*shipped);
    for (auto [file, own] : {std::pair{&options_.contentFile, files_.Content()},
                             std::pair{&options_.settingsFile, files_.Settings()}}) {
        std::string text;
        if (file->empty())
            *file = own;
        else if (!ReadCommandLineFile(*file, text, _error))
            return false;
    }

    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // On phones the back key must reach the game instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        _error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    screen_ = options_.headless ? Screen::OpenSurface(_error) : Screen::OpenWindow(_error);
    if (!screen_) return false;

    runtime_ = std::make_unique<Runtime>();
    runtime_->GetLog().SetEcho(options_.verbose);
    runtime_->GetLog().Write(kGameFilesLine + files_.folder.string());
    if (options_.seed) runtime_->GetRandom().Seed(*options_.seed);
    if (!InstallServices(*runtime_, options_, screen_->Renderer(), _error)) return false;
    renderer_ = std::make_unique<DrawListRenderer>(screen_->Renderer(), runtime_->Pictures());
    if (!renderer_->OpenFonts(_error, files_.Fonts())) return false;
    if (!screen_->Headless()) {
        presenter_ = std::make_unique<FramePresenter>(
            screen_->Renderer(), *renderer_, FramePresenter::ChooseMode(screen_->SoftwareRasteriser()));
        runtime_->Pictures().SetPaintedAhead(0.0f);
    }

    audio_ = std::make_unique<AudioOutput>();
    // Headless there is nobody to listen: the mixer only keeps its players' state. (A dummy device would
    // also cost its thread's sleep at exit, which is most of a one-frame run.)
    if (!options_.headless) OpenSound();

    input_ = std::make_unique<InputTranslator>(runtime_->GetInput());
    lifecycle_ = std::make_unique<Lifecycle>(*runtime_, *audio_);
    if (auto refusal = herd::StartGame(*runtime_, options_.contentFile, options_.settingsFile,
                                       files_.Skeletons(), game_)) {
        _error = *refusal;
        return false;
    }
    return true;
}

void PlaySession::OpenSound() {
    std::string error;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        runtime_->GetLog().Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mixer& mixer = runtime_->Platform().Audio();
    audio_->SetSource([&mixer](float* _out, int _frames, int _channels, int _sampleRate) {
        mixer.Mix(_out, _frames, _channels, _sampleRate);
    });
    if (!audio_->Open(error)) runtime_->GetLog().Warning(error);
}

void PlaySession::HandleEvent(const SDL_Event& _event) {
    // Exposed, resized, shown again: what the window shows may be gone.
    if (_event.type == SDL_WINDOWEVENT && presenter_) presenter_->Invalidate();
    if (_event.type == SDL_QUIT) {
        // A second close while the question is up closes.
        if (screen_->Headless() || askedToClose_ || !game_.askToClose) {
            quit_ = true;
        } else {
            askedToClose_ = true;
            game_.askToClose([this](bool _close) {
                askedToClose_ = false;
                quit_ = quit_ || _close;
            });
        }
    } else if (_event.type == SDL_RENDER_DEVICE_RESET || _event.type == SDL_RENDER_TARGETS_RESET) {
        if (presenter_) presenter_->DropTextures();
        renderer_->DropTextures();
    } else if (!lifecycle_->Handle(_event)) {
        input_->Handle(_event, screen_->WindowSize());
    }
}

void PlaySession::StartLoop() {
    // Counted and headless runs are reproducible: every frame is exactly one fixed step. An open-ended
    // run is paced to the device's target frame rate so it does not spin a core, except a headless
    // autoplay, which nobody watches and which ends by itself. The browser's autoplay plays the tour as
    // the headless one does: fixed steps, as many as fit in each of the browser's refreshes.
    const bool unwatched = options_.autoplay && (options_.headless || kInBrowser);
    fixedStep_ = options_.headless || options_.frames.has_value() || unwatched;
    paced_ = !options_.frames.has_value() && !unwatched;
    pacer_.Reset(Now());
}

double PlaySession::Pass(bool _draw) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (quit_) return 0.0;
    if (lifecycle_->InBackground()) {
        wasInBackground_ = true;
        // The browser stops calling while the page is hidden; a desktop waits for the event that wakes it.
        if (!kInBrowser) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        return 0.0;
    }
    if (wasInBackground_) pacer_.Reset(Now());
    wasInBackground_ = false;

    runtime_->Frame(fixedStep_ ? kFixedStep : pacer_.NextDelta(Now()));
    // Pictures registered later (the main scene registers most as it is built) are painted ahead too.
    if (presenter_) runtime_->Pictures().SetPaintedAhead(renderer_->PaintAhead(kPaintAheadSeconds));
    const bool drew = _draw && Draw();
    if (options_.autoplay) FollowAutoPlayer();
    if (options_.frames && ++frames_ >= *options_.frames) quit_ = true;
    if (quit_ || !paced_) return 0.0;
    return NextFrameWait(drew);
}

bool PlaySession::Draw() {
    // Nobody sees a headless frame: the screenshot draws the one it keeps.
    return presenter_ && presenter_->Show(runtime_->GetDrawList());
}

void PlaySession::Loop() {
    StartLoop();
    while (!quit_) {
        // A touch on the way ends the wait at once.
        const int waitMs = static_cast<int>(std::lround(Pass() * 1000.0));
        if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
    }
}

double PlaySession::NextFrameWait(bool _drew) {
    int fps = runtime_->Platform().Device().TargetFrameRate();
    // A lowered rate is the pacer's to keep; the display's refresh only paces the device's own rate.
    bool lowered = false;
    if (presenter_ && presenter_->DrawingMode() == FramePresenter::Mode::Light) {
        fps = std::min(fps, kLightFrameRate);
        lowered = true;
    }
    if (!_drew && !input_->Touching()) {
        fps = std::min(fps, kIdleFrameRate);
        lowered = true;
    }
    return pacer_.WaitAfterFrame(Now(), fps, _drew && !lowered && screen_->Vsync());
}

void PlaySession::FollowAutoPlayer() {
    const auto milestone = [](const std::string& _milestone) {
        std::printf("%s\n", _milestone.c_str());
        std::fflush(stdout);
    };
    std::string why;
    switch (game_.followAutoPlay(milestone, why)) {
        case herd::GameHooks::AutoPlay::Playing:
            return;
        case herd::GameHooks::AutoPlay::Done:
            std::printf("%s\n", kAutoPlayDone);
            break;
        case herd::GameHooks::AutoPlay::Stuck:
            std::fprintf(stderr, "herdkeeper: autoplay stuck: %s\n", why.c_str());
            exitCode_ = kAutoPlayStuckExitCode;
            break;
    }
    quit_ = true;
}

bool PlaySession::SaveScreenshot(std::string& _error) {
    if (screen_->Headless()) {
        renderer_->Render(runtime_->GetDrawList(), screen_->OutputBox());
        screen_->Present();
        return screen_->SavePng(options_.screenshot, _error);
    }
    // A window's picture depends on its size; the screenshot is always the whole reference canvas, so
    // the last frame is drawn once more at 1920x1080 off screen.
    auto canvas = Screen::OpenSurface(_error);
    if (!canvas) return false;
    DrawListRenderer renderer(canvas->Renderer(), runtime_->Pictures());
    if (!renderer.OpenFonts(_error, files_.Fonts())) return false;
    renderer.Render(runtime_->GetDrawList(), canvas->OutputBox());
    canvas->Present();
    return canvas->SavePng(options_.screenshot, _error);
}

}  // namespace hk
