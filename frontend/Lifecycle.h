// The app going to the background and coming back: while the window is minimised or hidden (or the
// phone sends the app away) no game time passes, the sound stops, and the store makes everything
// written so far durable, in case the app is never brought back. The window losing and gaining focus,
// and going away, are told to the runtime as its focus.
#pragma once

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "frontend/AudioOutput.h"

namespace hk {

class Lifecycle {
public:
    Lifecycle(Runtime& _runtime, AudioOutput& _audio) : runtime_(_runtime), audio_(_audio) {}

    // Reacts to window and app events; false for any other event.
    bool Handle(const SDL_Event& _event);
    void EnterBackground();
    void ReturnToForeground();
    bool InBackground() const { return inBackground_; }

private:
    Runtime& runtime_;
    AudioOutput& audio_;
    bool inBackground_ = false;
};

}  // namespace hk
