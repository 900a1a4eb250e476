/*
 * Plays the game's main scene without a player and checks by screen geometry that parts of the
 * world view do not crowd each other. A test first describes a saved game where it needs one, then
 * calls Play, which opens the scene, taps the play button and keeps the world view menu for the
 * checks. Boxes are taken from the laid-out rects in screen pixels and compared with the small
 * predicates below, against a 1920 by 1080 screen. The fixture also opens the fonts, so that text
 * can be measured as it is really rendered.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/TextCache.h"
#include "game/core/GameManager.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/BreedingMachine.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// The object must carry a RectTransform, since the result of GetComponent is dereferenced
// unchecked.
hk::Rect ScreenBox(const hk::GameObject& _o) {
    const hk::RectTransform& rect = *_o.GetComponent<hk::RectTransform>();
    return rect.ScreenPlacement(rect.LaidOutRect()).box;
}

// Edges that coincide still count as inside, so a box filling the whole screen passes.
bool Inside(const hk::Rect& _inner, const hk::Rect& _outer) {
    return _inner.x >= _outer.x && _inner.y >= _outer.y && _inner.x + _inner.w <= _outer.x + _outer.w &&
           _inner.y + _inner.h <= _outer.y + _outer.h;
}

// The comparisons are strict: a box ending at x = 100 and another starting at x = 100 touch but do
// not overlap.
bool Overlap(const hk::Rect& _a, const hk::Rect& _b) {
    return _a.x < _b.x + _b.w && _b.x < _a.x + _a.w && _a.y < _b.y + _b.h && _b.y < _a.y + _a.h;
}

// Whether two boxes share any height: boxes that do not can never meet, however far the world pans.
bool ShareRows(const hk::Rect& _a, const hk::Rect& _b) { return _a.y < _b.y + _b.h && _b.y < _a.y + _a.h; }

struct WorldViewLayoutTest : test::MainSceneRun {
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string error;
        // The fonts can only be opened once TTF_Init has succeeded, which is why they sit in an
        // optional and are not built with the fixture.
        fonts.emplace();
        ASSERT_TRUE(fonts->Open(error)) << error;
    }
    void TearDown() override {
        // Fonts must be closed while SDL_ttf is still running, so the cache goes before TTF_Quit.
        // GoogleTest calls this even when SetUp failed, and resetting an empty optional does
        // nothing.
        fonts.reset();
        TTF_Quit();
    }

    // Any saved state has to be set up before this call, because it opens the game. The frame
    // after the tap lets the game act on it before the view is used.
    void Play() {
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        rt.RunFrames(1);
        view = menus->worldViewMenu.Get();
    }

    std::optional<hk::TextCache> fonts;
    MenuWorldView* view = nullptr;
};

TEST_F(WorldViewLayoutTest, CountsUpToFiveDigitsFitOnOneLineBetweenTheCoinAndTheAdvertSign) {
    Play();
    hk::GameObject& pill = view->coinsBtn->Object();
    const hk::Rect pillBox = ScreenBox(pill);
    const hk::Rect coinBox = ScreenBox(*pill.FindDescendant("Coin"));
    const hk::Rect advertBox = ScreenBox(*pill.FindDescendant("More"));
    EXPECT_TRUE(Inside(pillBox, {0.0f, 0.0f, 1920.0f, 1080.0f}));
    // A three-digit count and the widest five-digit one, run through the same menu one after the
    // other.
    for (int coins : {501, 99999}) {
        SCOPED_TRACE(coins);
        view->UpdateCoins(coins);
        rt.RunFrames(1);
        const hk::Text& count = *view->coinsTxt;
        ASSERT_EQ(count.text, std::to_string(coins));
        const hk::Rect box = ScreenBox(count.Object());
        EXPECT_TRUE(Inside(box, pillBox));
        EXPECT_FALSE(Overlap(box, coinBox));
        EXPECT_FALSE(Overlap(box, advertBox));
        // Laid out as the front end lays it out: wrapped at the box's width it is still one line.
        hk::TextCache::Style style{static_cast<int>(count.fontSize), count.bold, static_cast<int>(box.w)};
        // Rendered twice with the same style: first wrapped at the box's width, then with a wrap
        // width of 0 as the one-line reference. Equal heights mean that wrapping added no second
        // line.
        hk::SurfacePtr wrapped = fonts->Render(count.text, style);
        style.wrapWidth = 0;
        hk::SurfacePtr oneLine = fonts->Render(count.text, style);
        ASSERT_TRUE(wrapped && oneLine);
        EXPECT_EQ(wrapped->h, oneLine->h);
        EXPECT_LE(oneLine->w, box.w);
    }
}

TEST_F(WorldViewLayoutTest, TheBreedingHintKeepsClearOfTheHomeButtonAndTheCoins) {
    Save().Coins(501).Unlocked(test::SavedGame::kBreedingMachine).Unpacked(test::SavedGame::kBreedingMachine);
    Play();
    auto* machine = rt.FindObjectOfType<BreedingMachine>();
    ASSERT_NE(machine, nullptr);
    machine->ShowPairHint(0);
    rt.RunFrames(2);
    ASSERT_TRUE(machine->hint.hintObj->ActiveInHierarchy());
    // Swipes the world along until the machine is in view, the finger resting before it lifts.
    for (int swipe = 0; swipe < 16 && ScreenBox(*machine->hint.hintObj).Center().x > 1300.0f; ++swipe) {
        // Each swipe drags 600 pixels to the left, and the loop gives up after 16 of them, so a
        // world that does not pan fails the checks below instead of hanging the test.
        finger.Down({1500.0f, 540.0f});
        finger.DragTo({900.0f, 540.0f});
        rt.RunFrames(8);
        finger.Up();
    }
    rt.RunFrames(2);
    const hk::Rect hint = ScreenBox(*machine->hint.hintObj);
    // The hint may be wholly on the screen or wholly past its left or right side; one cut by an
    // edge fails.
    EXPECT_TRUE(Inside(hint, {0.0f, 0.0f, 1920.0f, 1080.0f}) || hint.x + hint.w < 0.0f || hint.x > 1920.0f);
    EXPECT_FALSE(ShareRows(hint, ScreenBox(view->mainMenuBtn->Object())));
    EXPECT_FALSE(ShareRows(hint, ScreenBox(view->coinsBtn->Object())));
    hk::test::HeadlessShot(rt, "world_view_coins_and_hint.png");
}

// The buttons along the bottom stand below the floor line the play objects and the breeding machine stand
// on, so none of them covers an object, however far the world pans; and they stay on the screen.
TEST_F(WorldViewLayoutTest, TheBottomButtonsStandBelowTheFloorTheObjectsStandOn) {
    Save()
        .TourStep(7)
        .TutorialDone()
        .Own(0, Creature::Form::Adult, {-300.0f, 0.0f})
        .Own(1, Creature::Form::Baby, {300.0f, 0.0f});
    Play();
    // Screen y grows downwards, so a button lies below the floor when its top edge, box.y, is at
    // least this value.
    const float floorY = hk::SceneToScreen(GameManager::Instance().floor->WorldPosition()).y;
    for (const hk::GameObject* button :
         {&view->babyFood->Object(), &view->adultFood->Object(), &view->minigamesBtn->Object(),
          &view->creatureCollectionBtn->Object()}) {
        SCOPED_TRACE(button->Name());
        ASSERT_TRUE(button->ActiveInHierarchy());
        const hk::Rect box = ScreenBox(*button);
        EXPECT_GE(box.y, floorY);
        EXPECT_TRUE(Inside(box, {0.0f, 0.0f, 1920.0f, 1080.0f}));
    }
    hk::test::HeadlessShot(rt, "world_view_bottom_buttons.png");
}

}  // namespace
}  // namespace herd
