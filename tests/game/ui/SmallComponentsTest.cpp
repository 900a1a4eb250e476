/*
 * Tests small UI components one by one in bare scenes: a rotator, a key shortcut list, a button
 * that tints several images and a button that fires on finger down. Each case builds its own
 * runtime, so time scale and input do not carry over. The tests set up the component, run frames
 * or seconds, then read the result; the frames between matter, because components start and fades
 * finish only as time runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/DragButton.h"
#include "game/ui/MultiImageButton.h"
#include "game/ui/RaycastTarget.h"
#include "game/ui/Rotate.h"
#include "game/ui/ShortcutManager.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/UiScene.h"

namespace herd {
namespace {

TEST(Rotate, TurnsByItsSpeedInGameTimeOnlyWhileActive) {
    struct Case {
        const char* name;
        bool parentActive;
        float timeScale;
        float expectedDegrees;  // after one second of real time
    };
    // The expected angle is speed times time scale times one second: 90 * 2 = 180 at double speed,
    // 90 * 0 = 0 when paused.
    for (const Case& c : {Case{"running", true, 1.0f, 90.0f}, Case{"double speed", true, 2.0f, 180.0f},
                          Case{"paused", true, 0.0f, 0.0f}, Case{"inactive", false, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        hk::test::TestRuntime rt;
        hk::GameObject& parent = rt.CreateObject("Decoration");
        hk::GameObject& ring = rt.CreateObject("Ring", &parent);
        ring.SetLocalRotation(10.0f);
        ring.AddComponent<Rotate>().rotationSpeed = 90.0f;
        rt.RunFrames(1);  // starts
        const float before = ring.LocalRotation();
        // Only the parent is switched off, so the ring must stop for being inactive in the
        // hierarchy.
        parent.SetActive(c.parentActive);
        rt.SetTimeScale(c.timeScale);
        rt.RunSeconds(1.0);
        EXPECT_NEAR(ring.LocalRotation() - before, c.expectedDegrees, 0.01f);
    }
}

TEST(Rotate, TurnsOnceAroundPerSecondByDefault) {
    hk::test::TestRuntime rt;
    hk::GameObject& ring = rt.CreateObject("Ring");
    ring.AddComponent<Rotate>();
    rt.RunFrames(1);
    const float before = ring.LocalRotation();
    rt.RunSeconds(0.5);
    EXPECT_NEAR(ring.LocalRotation() - before, 180.0f, 0.01f);
}

TEST(ShortcutManager, KeysSetTheTimeScaleInListOrderAndOtherKindsDoNothing) {
    // Num2 appears twice to show that the later entry wins. The two other kinds carry 8, so a time
    // scale of 8 would betray them being applied.
    const std::vector<Shortcuts> list = {
        {"half", hk::Key::Num1, ShortcutType::TimeScale, 0.5f},
        {"fast", hk::Key::Num2, ShortcutType::TimeScale, 2.0f},
        {"faster", hk::Key::Num2, ShortcutType::TimeScale, 4.0f},
        {"invincible", hk::Key::Num3, ShortcutType::Invincibility, 8.0f},
        {"die", hk::Key::Num4, ShortcutType::InstaDeath, 8.0f},
    };
    struct Case {
        std::vector<hk::Key> keys;
        float expectedScale;
    };
    // With Num2 and Num1 down in the same frame the entries run as listed, 0.5, 2, 4, and leave 4;
    // by press order it would have ended at 0.5.
    for (const Case& c : {Case{{}, 1.0f}, Case{{hk::Key::Num1}, 0.5f}, Case{{hk::Key::Num2}, 4.0f},
                          Case{{hk::Key::Num3}, 1.0f}, Case{{hk::Key::Num4}, 1.0f},
                          Case{{hk::Key::Num2, hk::Key::Num1}, 4.0f}, Case{{hk::Key::Num9}, 1.0f}}) {
        SCOPED_TRACE(c.keys.size() ? static_cast<int>(c.keys[0]) : -1);
        hk::test::TestRuntime rt;
        rt.CreateObject("Shortcuts").AddComponent<ShortcutManager>().shortcuts = list;
        rt.RunFrames(1);
        for (hk::Key k : c.keys) rt.GetInput().QueueKeyDown(k);
        rt.RunFrames(1);
        EXPECT_EQ(rt.GetTime().timeScale, c.expectedScale);
    }
}

void ExpectColor(hk::Color _actual, hk::Color _expected) {
    EXPECT_NEAR(_actual.r, _expected.r, 1e-3f);
    EXPECT_NEAR(_actual.g, _expected.g, 1e-3f);
    EXPECT_NEAR(_actual.b, _expected.b, 1e-3f);
    EXPECT_NEAR(_actual.a, _expected.a, 1e-3f);
}

// A shop tile: its frame (the button's own image), its picture and its price badge.
struct TileScene : hk::test::UiScene {
    // Members are built in this order: the tile must exist before its children and its button.
    hk::GameObject& tile = Box("Tile", nullptr, {0, 0}, {300, 300});
    hk::Image& frame = *tile.GetComponent<hk::Image>();
    hk::Image& icon = *Box("Icon", &tile, {0, 20}, {200, 200}).GetComponent<hk::Image>();
    hk::Image& badge = *Box("Badge", &tile, {0, -120}, {200, 60}).GetComponent<hk::Image>();
    MultiImageButton& button = tile.AddComponent<MultiImageButton>();
    int clicks = 0;
    hk::Subscription counting;

    // _emptyList matters only together with _withTargets: it then adds the target component with
    // no graphics in it.
    explicit TileScene(bool _withTargets, bool _emptyList = false) {
        if (_withTargets) {
            MultiImageTargetGraphics::Graphics list;
            if (!_emptyList) list = {&frame, &icon, &badge};
            tile.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics(list);
        }
        hk::Selectable::ColorBlock colors;
        colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
        colors.disabledColor = {0.4f, 0.3f, 0.2f, 0.5f};
        colors.colorMultiplier = 2.0f;  // not applied
        colors.fadeDuration = 0.2f;
        button.SetColors(colors);
        counting = button.onClick.Add([this] { ++clicks; });
        // Thirteen frames outlast the 0.2 second fade; the tests wait the same number before they
        // read a colour.
        rt.RunFrames(13);
    }
    std::vector<hk::Image*> Pictures() { return {&frame, &icon, &badge}; }
};

TEST(MultiImageButton, PressedAndDisabledColoursReachEveryPictureInRealTimeWithoutTheMultiplier) {
    TileScene s(true);
    // Stops game time, so the fades below can only finish if they run in real time.
    s.rt.SetTimeScale(0.0f);
    s.Down({0, 0});
    s.rt.RunFrames(13);
    // With the multiplier of 2 the grey would come out as 1.0 and not 0.5.
    for (hk::Image* i : s.Pictures()) ExpectColor(i->FadeColor(), {0.5f, 0.5f, 0.5f, 1.0f});
    s.Up({0, 0});
    EXPECT_EQ(s.clicks, 1);

    s.button.SetInteractable(false);
    s.rt.RunFrames(13);
    for (hk::Image* i : s.Pictures()) ExpectColor(i->FadeColor(), {0.4f, 0.3f, 0.2f, 0.5f});

    // An owned creature's tile: pressed no more, but in full colour.
    auto colors = s.button.Colors();
    colors.disabledColor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.button.SetColors(colors);
    s.rt.RunFrames(13);
    for (hk::Image* i : s.Pictures()) ExpectColor(i->FadeColor(), {1.0f, 1.0f, 1.0f, 1.0f});
    s.Tap({0, 0});
    EXPECT_EQ(s.clicks, 1);
}

TEST(MultiImageButton, WithoutTargetGraphicsItShowsNoStateColoursButStillClicks) {
    for (bool emptyList : {false, true}) {
        SCOPED_TRACE(emptyList ? "empty list" : "no list");
        TileScene s(emptyList, emptyList);
        EXPECT_FALSE(s.button.GetGraphics());
        s.Down({0, 0});
        s.rt.RunFrames(13);
        s.button.SetInteractable(false);
        s.rt.RunFrames(13);
        for (hk::Image* i : s.Pictures()) ExpectColor(i->FadeColor(), {1.0f, 1.0f, 1.0f, 1.0f});
        // Disabled and enabled again between down and up, the press still ends in a click.
        s.button.SetInteractable(true);
        s.Up({0, 0});
        EXPECT_EQ(s.clicks, 1);
    }
}

TEST(MultiImageButton, FindsTargetGraphicsAddedAfterIt) {
    TileScene s(false);
    s.tile.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics({&s.icon});
    s.button.SetInteractable(false);
    s.rt.RunFrames(13);
    ExpectColor(s.icon.FadeColor(), {0.4f, 0.3f, 0.2f, 0.5f});
    // The frame is the button's own image, but it is not in the list, so it keeps its full colour.
    ExpectColor(s.frame.FadeColor(), {1.0f, 1.0f, 1.0f, 1.0f});
}

TEST(DragButton, ActsAsTheFingerGoesDownOnAnInvisibleArea) {
    hk::test::UiScene s;
    hk::GameObject& area = s.rt.CreateObject("Area", &s.canvasObject);
    // Reaches 100 from its centre: {50, 50} is on it, {300, 0} is not.
    hk::RectTransform::On(area).SetSizeDelta({200, 200});
    area.AddComponent<RaycastTarget>();
    auto& button = area.AddComponent<DragButton>();
    s.rt.RunFrames(1);
    EXPECT_EQ(s.rt.GetDrawList().Size(), 0u);

    s.Down({0, 0});  // no listener yet: nothing to run
    s.Up({0, 0});
    int presses = 0;
    button.onClick = [&] { ++presses; };
    s.Down({50, 50});
    // Counted before the finger lifts, and the lift adds nothing.
    EXPECT_EQ(presses, 1);
    s.Up({50, 50});
    s.Tap({300, 0});  // beside it
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace herd
