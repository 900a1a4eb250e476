/*
 * Feeds hand-made SDL events to a Lifecycle and watches what it does to a test runtime: its clock,
 * sound, focus and store. Going away must stop time and sound and sync the store, and coming back
 * must start them again. Notices often arrive in pairs, so the tests also check that a repeated
 * one has no second effect. Handle's result tells whether the event was one it deals with.
 */
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/store/MemoryStore.h"
#include "frontend/Lifecycle.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

// Counts how often the store is told to sync, which a store in memory gives no other sign of.
// Returning true reports success.
struct CheckpointCounter : MemoryStore {
    int checkpoints = 0;

protected:
    bool Sync() override {
        ++checkpoints;
        return true;
    }
};

// The braces zero the whole event, so fields the test leaves unset hold no random values.
SDL_Event WindowEvent(Uint8 _what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = _what;
    return e;
}

SDL_Event AppEvent(Uint32 _type) {
    SDL_Event e{};
    e.type = _type;
    return e;
}

TEST(Lifecycle, GoingAwayPausesTimeAndSoundAndMakesTheSaveDurableOnce) {
    struct Case {
        SDL_Event away;
        SDL_Event back;
    };
    for (const Case& c :
         {Case{WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
          Case{WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
          Case{AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)}}) {
        test::TestRuntime runtime;
        auto store = std::make_unique<CheckpointCounter>();
        // Taken before the move below. The store stays alive inside the runtime, so the counter
        // can still be read through this reference.
        CheckpointCounter& counter = *store;
        runtime.Platform().SetStore(std::move(store));
        AudioOutput audio;  // no device: pausing it is harmless
        Lifecycle lifecycle(runtime, audio);

        EXPECT_TRUE(lifecycle.Handle(c.away));
        // A second notice (minimised, then hidden) changes nothing more.
        lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
        EXPECT_TRUE(lifecycle.InBackground());
        EXPECT_TRUE(runtime.GetTime().paused);
        EXPECT_TRUE(runtime.Platform().Audio().Paused());
        // Two notices came in, but the first had already put the game in the background, so one
        // sync is right.
        EXPECT_EQ(counter.checkpoints, 1);
        const double before = runtime.GetTime().unscaledTime;
        // Even unscaled time must stand still over these frames, so setting the time scale to zero
        // wouldn't pass.
        runtime.RunFrames(10);
        EXPECT_EQ(runtime.GetTime().unscaledTime, before);

        EXPECT_TRUE(lifecycle.Handle(c.back));
        EXPECT_FALSE(lifecycle.InBackground());
        EXPECT_FALSE(runtime.GetTime().paused);
        EXPECT_FALSE(runtime.Platform().Audio().Paused());
        runtime.RunFrames(10);
        EXPECT_GT(runtime.GetTime().unscaledTime, before);
    }
}

TEST(Lifecycle, TheWindowsFocusAndGoingAwayAreTheRuntimesFocusToldOncePerChange) {
    test::TestRuntime runtime;
    AudioOutput audio;
    Lifecycle lifecycle(runtime, audio);
    std::vector<bool> heard;
    const Subscription listening =
        runtime.focusChanged.Add([&](bool _focused) { heard.push_back(_focused); });
    // The runtime starts out focused, so the first change heard has to be a loss.
    EXPECT_TRUE(runtime.HasFocus());
    // Seven events, four changes: lost (false), lost again (nothing), gained (true), background
    // (false), minimised (nothing), foreground (true), gained again (nothing). Handle returns true
    // for the silent ones too, because they're still its events.
    for (const SDL_Event& e :
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), AppEvent(SDL_APP_WILLENTERBACKGROUND),
          WindowEvent(SDL_WINDOWEVENT_MINIMIZED), AppEvent(SDL_APP_DIDENTERFOREGROUND),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)})
        EXPECT_TRUE(lifecycle.Handle(e));
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(runtime.HasFocus());
}

TEST(Lifecycle, OtherEventsAreNotItsBusiness) {
    test::TestRuntime runtime;
    AudioOutput audio;
    Lifecycle lifecycle(runtime, audio);
    // A resize has the same event type as minimising, SDL_WINDOWEVENT, so Handle has to look at
    // the window event inside it as well.
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_RESIZED)));
    EXPECT_FALSE(lifecycle.Handle(AppEvent(SDL_KEYDOWN)));
    EXPECT_FALSE(lifecycle.InBackground());
}

}  // namespace
}  // namespace hk
