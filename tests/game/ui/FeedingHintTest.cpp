// A baby that has waited ten seconds for its bottle is shown the way: a finger drags a faint bottle from
// the world view's bottle to it, over and over, until it is fed; then the wait starts again. Played on the
// real main scene with a finger. With HK_SCREENSHOT_DIR set, the hint mid-drag is written there as
// feeding_hint.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/Food.h"
#include "game/ui/FeedingHint.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using hk::Vec2;
using Stages = BabyCreature::Stages;

struct FeedingHintScene : test::MainSceneRun {
    void SetUp() override {
        Save().AgePicked().TutorialDone().TourStep(7).Own(3, Creature::Form::Baby, {0.0f, 0.0f});
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        baby = dynamic_cast<BabyCreature*>(GameManager::Instance().activeCreatures.at(0).Get());
        ASSERT_NE(baby, nullptr);
        bottle = menus->worldViewMenu->babyFood.Get();
        hint = rt.FindObjectOfType<FeedingHint>();
        ASSERT_NE(hint, nullptr);
    }

    bool HintShown() const { return hint->finger->ActiveInHierarchy(); }
    // Where the faint bottle the hint drags is, and the fingertip that points at it from beside.
    Vec2 Dragged() const { return hint->bottle->Object().WorldPosition(); }
    Vec2 Tip() const { return hint->finger->WorldPosition(); }
    Vec2 BottleAt() const { return hk::RectTransform::On(bottle->Object()).WorldCenter(); }
    Vec2 Body() const { return baby->Object().WorldPosition() + FeedingHint::kBodyOffset; }

    // Watches one whole showing of the drag: how near the dragged bottle came to the world view's bottle
    // and to the baby, how far beside the baby the fingertip was then, and whether it was both shown and
    // hidden (the pause between showings).
    struct Showing {
        float nearestBottle = std::numeric_limits<float>::max();
        float nearestBaby = std::numeric_limits<float>::max();
        float tipBesideBaby = 0.0f;
        bool shown = false, paused = false;
    };
    Showing WatchOneShowing(const char* _screenshot = nullptr) {
        Showing seen;
        bool shot = false;
        for (double t = 0.0; t < FeedingHint::kCycleSeconds + 0.1; t += 1.0 / 60.0) {
            rt.RunFrames(1);
            if (!HintShown()) {
                seen.paused = true;
                continue;
            }
            seen.shown = true;
            seen.nearestBottle = std::min(seen.nearestBottle, Vec2::Distance(Dragged(), BottleAt()));
            if (const float toBaby = Vec2::Distance(Dragged(), Body()); toBaby < seen.nearestBaby) {
                seen.nearestBaby = toBaby;
                seen.tipBesideBaby = std::abs(Tip().x - Body().x);
            }
            // Halfway along the glide, for the picture.
            const float way = Vec2::Distance(BottleAt(), Body());
            if (_screenshot && !shot && Vec2::Distance(Dragged(), BottleAt()) > way * 0.5f) {
                hk::test::HeadlessShot(rt, _screenshot);
                shot = true;
            }
        }
        return seen;
    }
    void ExpectShowsTheDrag(const char* _screenshot = nullptr) {
        const Showing seen = WatchOneShowing(_screenshot);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.paused);
        EXPECT_LT(seen.nearestBottle, 5.0f) << "the drag does not start on the bottle";
        EXPECT_LT(seen.nearestBaby, 5.0f) << "the drag does not end on the baby";
        // The baby's body reaches about 80 units either side of its middle: the hand lies beside it.
        EXPECT_GT(seen.tipBesideBaby, 100.0f) << "the hand covers the baby";
        EXPECT_EQ(hint->Showing(), baby);
    }
    // Runs a while and says whether the hint showed at any moment of it.
    bool ShownDuring(double _seconds) {
        bool shown = false;
        for (double t = 0.0; t < _seconds; t += 1.0 / 60.0) {
            rt.RunFrames(1);
            shown = shown || HintShown();
        }
        return shown;
    }

    BabyCreature* baby = nullptr;
    Food* bottle = nullptr;
    FeedingHint* hint = nullptr;
};

TEST_F(FeedingHintScene, AfterTenSecondsHungryTheBabyIsShownTheDragUntilItIsFedAndTheWaitStartsAgain) {
    EXPECT_FALSE(ShownDuring(FeedingHint::kWaitSeconds - 0.2));
    rt.RunSeconds(0.3);
    ExpectShowsTheDrag("feeding_hint.png");
    ExpectShowsTheDrag();  // and again

    // The child drags the bottle onto the baby: the hint keeps out of the way and is gone once it is fed.
    finger.Down(hk::SceneToScreen(BottleAt()));
    finger.DragTo(hk::SceneToScreen(Body()));
    EXPECT_FALSE(HintShown());
    rt.RunFrames(3);
    finger.Up();
    ASSERT_EQ(baby->stage, Stages::Napping);
    ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == Stages::FeedingTwo; }, 5.0));
    EXPECT_FALSE(ShownDuring(FeedingHint::kWaitSeconds - 0.2)) << "the wait did not start again";
    rt.RunSeconds(0.3);
    ExpectShowsTheDrag();
}

TEST_F(FeedingHintScene, TheHintGoesWhileTheBottleIsHeldTheWorldIsLeftOrTheBabyIsOutOfSight) {
    struct Case {
        const char* what;
        std::function<void(FeedingHintScene&)> act;
    };
    const Case cases[] = {
        {"bottle tapped to hold it", [](FeedingHintScene& _s) { _s.finger.Tap(_s.bottle->Object()); }},
        {"home pressed", [](FeedingHintScene& _s) { _s.Tap(_s.menus->worldViewMenu->mainMenuBtn.Get()); }},
        // A long swipe over the grass pans the baby out of sight.
        {"baby swiped off screen",
         [](FeedingHintScene& _s) {
             _s.finger.Down({1400.0f, 860.0f});
             _s.finger.DragTo({0.0f, 860.0f}, 45);
             _s.finger.Up();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!menus->worldViewMenu->IsPanelShowing()) Tap(menus->mainMenu->playBtn.Get());
        ASSERT_TRUE(rt.RunUntil([&] { return HintShown(); }, FeedingHint::kWaitSeconds + 1.0));
        c.act(*this);
        EXPECT_FALSE(ShownDuring(FeedingHint::kCycleSeconds));
        EXPECT_EQ(baby->stage, Stages::FeedingOne);
        if (bottle->HeldForTap()) finger.Tap(bottle->Object());  // puts it down again
    }
}

}  // namespace
}  // namespace herd
