/*
 * Sorts SDL's app and window events into two transitions, to the background and back, and passes
 * plain focus changes straight to the runtime. One flag guards both transitions, because several
 * events can report the same change, such as a window being minimised and then hidden; only the
 * first has an effect.
 */
#include "frontend/Lifecycle.h"

#include "engine/audio/Mixer.h"

namespace hk {

bool Lifecycle::Handle(const SDL_Event& _event) {
    switch (_event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            EnterBackground();
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            ReturnToForeground();
            return true;
        case SDL_WINDOWEVENT:
            switch (_event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    EnterBackground();
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    ReturnToForeground();
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    runtime_.SetFocus(false);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime_.SetFocus(true);
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void Lifecycle::EnterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    runtime_.SetFocus(false);
    runtime_.GetTime().paused = true;
    runtime_.Platform().Audio().SetPaused(true);
    audio_.SetPaused(true);
    runtime_.Platform().Store().Checkpoint();
}

// Undoes the pausing but does not give focus back: that waits for SDL_WINDOWEVENT_FOCUS_GAINED,
// since a window can be visible again without being focused.
void Lifecycle::ReturnToForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    runtime_.GetTime().paused = false;
    runtime_.Platform().Audio().SetPaused(false);
    audio_.SetPaused(false);
}

}  // namespace hk
