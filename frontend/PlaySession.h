// One run of the game: SDL set up (window or headless surface, sound, fonts), the platform services
// installed, the game started, then the frame loop until the window closes or the frame count is reached.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "frontend/AppOptions.h"
#include "frontend/AudioOutput.h"
#include "frontend/DrawListRenderer.h"
#include "frontend/FramePacer.h"
#include "frontend/FramePresenter.h"
#include "frontend/GameFiles.h"
#include "frontend/InputTranslator.h"
#include "frontend/Lifecycle.h"
#include "frontend/Screen.h"
#include "game/start/GameStart.h"

namespace hk {

class PlaySession {
public:
    // Headless runs and counted runs feed the runtime exactly this much per frame.
    static constexpr double kFixedStep = 1.0 / 60.0;

    explicit PlaySession(AppOptions _options) : options_(std::move(_options)) {}
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Sets everything up and plays; the program's exit code.
    int Run();

private:
    bool Start(std::string& _error);
    void OpenSound();
    void StartLoop();
    // One pass of the frame loop: the platform's events, then a frame (drawn when _draw) unless the app
    // is in the background. Returns how long to wait before the next pass, in seconds; quit_ ends the loop.
    double Pass(bool _draw = true);
    // Shows the last frame in the window; false when it showed that already (or there is no window).
    bool Draw();
    void Loop();
    // After the last frame: the store made durable and the screenshot written; the exit code.
    int Finish();
#ifdef __EMSCRIPTEN__
    // The browser calls the frames one at a time from its own loop; Run returns once it has been started.
    int PlayInBrowser();
    static void BrowserFrame(void* _session);
    double nextPassAt_ = 0.0;
#endif
    void HandleEvent(const SDL_Event& _event);
    // How long to wait for the next frame's start: the full rate while the screen changes or a finger is
    // down, less on a still screen or in the light drawing mode.
    double NextFrameWait(bool _drew);
    // With --autoplay: ends the run when the self-playing tour is done or stuck.
    void FollowAutoPlayer();
    bool SaveScreenshot(std::string& _error);

    AppOptions options_;
    GameFiles files_;  // where the content, settings, skeletons and fonts come from
    bool sdlStarted_ = false;
    std::unique_ptr<Screen> screen_;
    // The runtime goes before the screen (the game may ask about the device while it is torn down),
    // and the sound before the runtime (the audio thread reads the game's mixer).
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<DrawListRenderer> renderer_;
    std::unique_ptr<FramePresenter> presenter_;  // windows only
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<InputTranslator> input_;
    std::unique_ptr<Lifecycle> lifecycle_;
    FramePacer pacer_;
    bool fixedStep_ = false;
    bool paced_ = false;
    bool wasInBackground_ = false;
    int frames_ = 0;
    bool quit_ = false;
    bool askedToClose_ = false;  // the player is being asked whether to close
    int exitCode_ = 0;
    herd::GameHooks game_;
};

}  // namespace hk
