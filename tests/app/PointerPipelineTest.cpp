#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "frontend/InputTranslator.h"
#include "tests/support/UiScene.h"

namespace hk {
namespace {

// From SDL's events to a button's click: the whole way a tap takes through the front end and the runtime.
struct TapScene : test::UiScene {
    GameObject& object = Box("ok", nullptr, {0, 0}, {300, 120});  // the middle of the canvas
    Button& button = object.AddComponent<Button>();
    InputTranslator translator{rt.GetInput()};
    int clicks = 0;
    Subscription counting = button.onClick.Add([this] { ++clicks; });

    TapScene() {}

    void Send(Uint32 _type, float _x, float _y, Vec2 _window, bool _finger) {
        SDL_Event e{};
        e.type = _type;
        if (_finger) {
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 5;
            e.tfinger.x = _x / _window.x;
            e.tfinger.y = _y / _window.y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(_x);
            e.button.y = static_cast<int>(_y);
        }
        translator.Handle(e, _window);
        rt.RunFrames(1);
    }
    void Tap(float _x, float _y, Vec2 _window, bool _finger = false) {
        Send(_finger ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, _x, _y, _window, _finger);
        Send(_finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP, _x, _y, _window, _finger);
    }
};

TEST(PointerPipeline, TapsReachTheButtonUnderThemInAnyWindowShape) {
    struct Case {
        Vec2 window;
        Vec2 at;
        bool finger;
        int clicks;
    };
    for (const Case& c : {
             Case{{1280, 720}, {640, 360}, false, 1},
             Case{{1280, 720}, {640, 360}, true, 1},
             Case{{1280, 720}, {760, 360}, false, 0},    // 1140 canvas units across: beside the button
             Case{{1000, 1000}, {500, 500}, false, 1},   // letterboxed: the middle is still the middle
             Case{{1000, 1000}, {500, 100}, true, 0},    // a tap on the bar above the canvas
             Case{{3840, 1080}, {1920, 540}, false, 1},  // bars at the sides
             Case{{3840, 1080}, {1000, 540}, false, 0},
         }) {
        TapScene scene;
        scene.Tap(c.at.x, c.at.y, c.window, c.finger);
        EXPECT_EQ(scene.clicks, c.clicks)
            << c.window.x << "x" << c.window.y << " at " << c.at.x << "," << c.at.y;
    }
}

}  // namespace
}  // namespace hk
