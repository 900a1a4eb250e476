/*
 * Checks how raw SDL events become input in canvas units, without opening a window. Small builders
 * make single mouse, finger and key events; Feed hands them to the translator in order, starts a
 * frame on the shared Input and returns its pointer list, so what an event yields can depend on
 * those before it. The expected numbers rest on a 1920 by 1080 canvas scaled evenly into the
 * window and centred, so a window point maps back as (point - offset) / scale. Key presses take
 * the same path but are read from the Input afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/InputTranslator.h"
#include "frontend/Letterbox.h"

namespace hk {
namespace {

SDL_Event MouseButton(Uint32 _type, int _x, int _y, Uint32 _which = 0, Uint8 _button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = _type;
    e.button.which = _which;
    e.button.button = _button;
    e.button.x = _x;
    e.button.y = _y;
    return e;
}

// Leaves motion.state unset, so in these tests whether the button is held has to come from the
// earlier button events.
SDL_Event MouseMotion(int _x, int _y, Uint32 _which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = _which;
    e.motion.x = _x;
    e.motion.y = _y;
    return e;
}

// SDL gives finger positions as fractions of the window, not as pixels: 0.25 across a window 1280
// wide is pixel 320, which is 480 on the canvas.
SDL_Event Finger(Uint32 _type, SDL_FingerID _finger, float _x, float _y, SDL_TouchID _touch = 1) {
    SDL_Event e{};
    e.type = _type;
    e.tfinger.touchId = _touch;
    e.tfinger.fingerId = _finger;
    e.tfinger.x = _x;
    e.tfinger.y = _y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode _key, Uint8 _repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = _key;
    e.key.repeat = _repeat;
    return e;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    std::vector<PointerInput> Feed(const std::vector<SDL_Event>& _events, Vec2 _window) {
        for (const SDL_Event& e : _events) translator.Handle(e, _window);
        // The pointers are read after BeginFrame has opened the frame, so all the events fed count
        // as one frame's input.
        input.BeginFrame();
        return input.Pointers();
    }
    // Declared before the translator, which is constructed from it and writes to it; members are
    // built in this order and destroyed in reverse.
    Input input;
    InputTranslator translator{input};
};

TEST(Letterbox, FitsTheCanvasAndMapsBothWays) {
    struct Case {
        Vec2 output;
        float scale;
        Vec2 offset;
    };
    // The smaller of the two ratios sets the scale: 1000x1000 gives 1000/1920 = 0.5208 against
    // 1000/1080 = 0.926, so the picture is 562.5 high and (1000 - 562.5) / 2 = 218.75 is left
    // above it. For 2160x1080 the height decides, leaving (2160 - 1920) / 2 = 120 at each side.
    for (const Case& c : {Case{{1920, 1080}, 1.0f, {0, 0}}, Case{{1280, 720}, 2.0f / 3.0f, {0, 0}},
                          Case{{1000, 1000}, 1000.0f / 1920.0f, {0, 218.75f}},  // bars above and below
                          Case{{2160, 1080}, 1.0f, {120, 0}}}) {                // bars at the sides
        const Letterbox box = Letterbox::Fit(c.output);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3);
        EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3);
        const Vec2 back = box.ToCanvas(box.ToOutput({480, 900}));
        EXPECT_NEAR(back.x, 480, 1e-2);
        EXPECT_NEAR(back.y, 900, 1e-2);
    }
    // A window minimised to nothing still maps to finite numbers.
    const Letterbox tiny = Letterbox::Fit({0, 0});
    EXPECT_GT(tiny.scale, 0.0f);
}

TEST_F(InputTranslatorTest, MouseBecomesPointerZeroInCanvasUnitsAndDragsOnlyWhileHeld) {
    const auto pointers =
        Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), MouseMotion(700, 400),
              MouseButton(SDL_MOUSEBUTTONUP, 700, 400), MouseMotion(10, 10)},
             {1280, 720});
    // Five events give three entries, because the motions before the press and after the release
    // are dropped. At scale 2/3, pixel 640,360 becomes 960,540 and 700,400 becomes 1050,600.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].type, PointerInput::Type::Down);
    EXPECT_EQ(pointers[0].screen, (Vec2{960, 540}));
    EXPECT_EQ(pointers[1].type, PointerInput::Type::Move);
    EXPECT_EQ(pointers[1].screen, (Vec2{1050, 600}));
    EXPECT_EQ(pointers[2].type, PointerInput::Type::Up);
    for (const PointerInput& p : pointers) EXPECT_EQ(p.pointerId, InputTranslator::kMousePointer);
}

TEST_F(InputTranslatorTest, TheLetterboxIsUndoneAndOtherButtonsAndTouchCopiesAreIgnored) {
    // A square window: the canvas sits in the middle band, 218.75 points from the top.
    const auto pointers =
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 500, 218), MouseButton(SDL_MOUSEBUTTONUP, 0, 500),
              MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT),
              MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)},
             {1000, 1000});
    // The right button and the press marked SDL_TOUCH_MOUSEID add nothing. A press in the bar is
    // still reported, outside the canvas and not clamped: (218 - 218.75) / 0.5208 = -1.44.
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_NEAR(pointers[0].screen.x, 960, 0.01);
    EXPECT_NEAR(pointers[0].screen.y, -1.44, 0.01);  // just above the canvas: in the bar
    EXPECT_NEAR(pointers[1].screen.x, 0, 0.01);
    EXPECT_NEAR(pointers[1].screen.y, 540, 0.01);
}

TEST_F(InputTranslatorTest, FingersGetTheirOwnPointersAndReuseFreedIds) {
    const auto pointers = Feed(
        {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.25f, 0.75f),
         Finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f), Finger(SDL_FINGERUP, 77, 0.6f, 0.5f),
         Finger(SDL_FINGERDOWN, 99, 1.0f, 1.0f), Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f),  // never went down
         Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)},                        // the mouse's copy
        {1280, 720});
    // Seven events give five entries. Finger 77 takes id 1 and finger 12 takes id 2; once 77
    // lifts, finger 99 gets the lowest free id, 1, while 12 keeps 2.
    ASSERT_EQ(pointers.size(), 5u);
    EXPECT_EQ(pointers[0].pointerId, 1);
    EXPECT_EQ(pointers[0].screen, (Vec2{960, 540}));
    EXPECT_EQ(pointers[1].pointerId, 2);
    EXPECT_EQ(pointers[1].screen, (Vec2{480, 810}));
    EXPECT_EQ(pointers[2].type, PointerInput::Type::Move);
    EXPECT_EQ(pointers[2].pointerId, 1);
    EXPECT_EQ(pointers[3].type, PointerInput::Type::Up);
    EXPECT_EQ(pointers[3].pointerId, 1);
    EXPECT_EQ(pointers[4].pointerId, 1);  // finger 77 let go, so its id is free again
    EXPECT_EQ(pointers[4].screen, (Vec2{1920, 1080}));
}

TEST_F(InputTranslatorTest, KeysForBackAndDigitsAndNoRepeats) {
    // SDL numbers the keypad from 1 to 9 with 0 after 9, unlike the top row, so the keypad's zero
    // is listed beside both ends of its run.
    const std::vector<std::pair<SDL_Keycode, Key>> table = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_0, Key::Num0},    {SDLK_7, Key::Num7},
        {SDLK_9, Key::Num9},      {SDLK_KP_0, Key::Num0},    {SDLK_KP_1, Key::Num1}, {SDLK_KP_9, Key::Num9},
    };
    for (const auto& [sdl, key] : table) {
        ASSERT_TRUE(InputTranslator::KeyFor(sdl).has_value()) << sdl;
        EXPECT_EQ(*InputTranslator::KeyFor(sdl), key) << sdl;
    }
    EXPECT_FALSE(InputTranslator::KeyFor(SDLK_a).has_value());

    Feed({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_KP_5), KeyDown(SDLK_3, 1)}, {1280, 720});
    EXPECT_TRUE(input.GetKeyDown(Key::Back));
    EXPECT_TRUE(input.GetKeyDown(Key::Num5));
    EXPECT_FALSE(input.GetKeyDown(Key::Num3));  // held down, not pressed again
}

}  // namespace
}  // namespace hk
