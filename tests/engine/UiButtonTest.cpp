/*
 * Drives a Button with simulated pointer input and checks the state it reports, the tint on its
 * Image and the clicks it counts. The first two tests share a scene that sets five state colours
 * and a 0.2 s fade, then lets the button settle. A test changes the state, runs enough frames for
 * the fade to end and compares the tint, unless it wants a half-finished or immediate change.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/support/UiScene.h"

namespace hk {
namespace {

// The tolerance is far below one frame of fade: going from 1 to 0.5 in twelve frames moves about
// 0.042 a frame, so being one frame early or late fails.
void ExpectColor(Color _actual, Color _expected) {
    EXPECT_NEAR(_actual.r, _expected.r, 1e-3f);
    EXPECT_NEAR(_actual.g, _expected.g, 1e-3f);
    EXPECT_NEAR(_actual.b, _expected.b, 1e-3f);
    EXPECT_NEAR(_actual.a, _expected.a, 1e-3f);
}

struct ButtonScene : test::UiScene {
    // Members initialise in declaration order once the UiScene base exists, so the image and
    // button references must stay below the object they come from.
    GameObject& object = Box("ok", nullptr, {0, 0}, {300, 120});
    Image& image = *object.GetComponent<Image>();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    Subscription counting;

    ButtonScene() {
        Selectable::ColorBlock c;
        c.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
        c.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
        c.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
        c.selectedColor = {0.8f, 0.8f, 1.0f, 1.0f};
        c.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
        c.fadeDuration = 0.2f;
        button.SetColors(c);
        counting = button.onClick.Add([this] { ++clicks; });
        // Six frames cover half of the 0.2 s fade, so twelve finish it and the thirteenth is a
        // margin.
        rt.RunFrames(13);  // settle on the normal colour
    }
};

TEST(UiButton, StatesFadeTheTargetGraphicOverRealTime) {
    ButtonScene s;
    EXPECT_EQ(s.button.targetGraphic.Get(), &s.image);
    ExpectColor(s.image.FadeColor(), {1, 1, 1, 1});
    s.rt.SetTimeScale(0.0f);  // a paused game still shows its buttons

    s.Down({0, 0});
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Pressed);
    s.rt.RunFrames(6);  // half the fade
    ExpectColor(s.image.FadeColor(), {0.75f, 0.75f, 0.75f, 1});
    s.rt.RunFrames(7);
    ExpectColor(s.image.FadeColor(), {0.5f, 0.5f, 0.5f, 1});

    s.Up({0, 0});
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Selected);
    s.rt.RunFrames(13);
    ExpectColor(s.image.FadeColor(), {0.8f, 0.8f, 1, 1});

    s.Tap({700, 0});  // pressing elsewhere takes the selection away
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Normal);
    s.MoveTo({0, 0});  // a mouse hovering
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Highlighted);
    s.rt.RunFrames(13);
    ExpectColor(s.image.FadeColor(), {0.9f, 0.9f, 0.9f, 1});

    Selectable::ColorBlock doubled = s.button.Colors();
    // With a zero duration the tint changes without running a frame: highlighted 0.9 times 2 gives
    // 1.8 and alpha 1 times 2 gives 2, so nothing is clamped to 1.
    doubled.colorMultiplier = 2.0f;
    doubled.fadeDuration = 0.0f;
    s.button.SetColors(doubled);
    ExpectColor(s.image.FadeColor(), {1.8f, 1.8f, 1.8f, 2});
    // What is drawn is the image's own colour under the fade.
    s.image.color = {0.5f, 0.25f, 1, 0.5f};
    ExpectColor(s.image.DrawColor(), {0.9f, 0.45f, 1.8f, 1});
}

TEST(UiButton, ADisabledButtonShowsItsDisabledColourAndIgnoresTaps) {
    ButtonScene s;
    s.button.SetInteractable(false);
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Disabled);
    s.rt.RunFrames(13);
    ExpectColor(s.image.FadeColor(), {0.4f, 0.4f, 0.4f, 0.5f});
    s.Tap({0, 0});
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.button.CurrentState(), Selectable::State::Disabled);

    // An owned item keeps full colour though it cannot be pressed.
    Selectable::ColorBlock c = s.button.Colors();
    c.disabledColor = {1, 1, 1, 1};
    // New colours also reach a button already in the state they belong to, by a fade here because
    // the copied block keeps its 0.2 s.
    s.button.SetColors(c);
    s.rt.RunFrames(13);
    ExpectColor(s.image.FadeColor(), {1, 1, 1, 1});

    s.button.SetInteractable(true);
    s.Tap({0, 0});
    EXPECT_EQ(s.clicks, 1);
    // A switched-off button is not a control: no click, and its graphic untinted.
    s.button.SetEnabled(false);
    s.Tap({0, 0});
    EXPECT_EQ(s.clicks, 1);
    ExpectColor(s.image.FadeColor(), {1, 1, 1, 1});
}

TEST(UiButton, AControlCanShowItsStatesItself) {
    // Records transitions and does not call the base version. The first is instant and the later
    // ones are not, and one tap passes through Highlighted before Pressed.
    struct Recording : Button {
        std::vector<std::pair<State, bool>> shown;
        void DoStateTransition(State _state, bool _instant) override { shown.emplace_back(_state, _instant); }
    };
    test::UiScene s;
    auto& b = s.Box("multi", nullptr, {0, 0}, {200, 200}).AddComponent<Recording>();
    s.Tap({0, 0});
    b.SetInteractable(false);
    using S = Selectable::State;
    EXPECT_EQ(b.shown, (std::vector<std::pair<S, bool>>{{S::Normal, true},
                                                        {S::Highlighted, false},
                                                        {S::Pressed, false},
                                                        {S::Selected, false},
                                                        {S::Disabled, false}}));
}

}  // namespace
}  // namespace hk
