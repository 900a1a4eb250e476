// The frame loop in the browser: the page calls one pass per display refresh, and the session keeps the
// game's own target rate by letting the refreshes that come early pass.
#include <emscripten.h>

#include "frontend/PlaySession.h"

namespace hk {

namespace {

// A refresh this close to when the next frame is due runs it: displays do not tick exactly.
constexpr double kEarlySeconds = 0.004;
// How much of a refresh an unpaced run spends on frames.
constexpr double kUnpacedSeconds = 0.012;

double Now() { return emscripten_get_now() / 1000.0; }

// The page can read how the frames go: when the first one was drawn, how many there were and how long the
// game's own work on them took (milliseconds).
// clang-format off
EM_JS(void, TellFrame, (double _workMs), {
    var stats = Module['frames'] || (Module['frames'] = { first: performance.now(), count: 0, workMs: 0 });
    stats.count += 1;
    stats.workMs += _workMs;
});
// clang-format on

}  // namespace

int PlaySession::PlayInBrowser() {
    StartLoop();
    nextPassAt_ = Now();
    // A rate of 0 follows the display's refresh (requestAnimationFrame); the last argument lets main
    // return, so nothing on its stack is expected to live on.
    emscripten_set_main_loop_arg(&PlaySession::BrowserFrame, this, 0, false);
    return 0;
}

void PlaySession::BrowserFrame(void* _session) {
    PlaySession& session = *static_cast<PlaySession*>(_session);
    if (Now() < session.nextPassAt_ - kEarlySeconds) return;
    // An unpaced run (the autoplay) fills most of the refresh with frames and draws the last of them.
    const double refreshEnd = Now() + kUnpacedSeconds;
    double wait = 0.0;
    do {
        const double start = Now();
        wait = session.Pass(session.paced_);
        TellFrame((Now() - start) * 1000.0);
    } while (!session.paced_ && !session.quit_ && Now() < refreshEnd);
    if (!session.paced_) session.Draw();
    session.nextPassAt_ = Now() + wait;
    if (!session.quit_) return;
    emscripten_cancel_main_loop();
    session.Finish();
}

}  // namespace hk
