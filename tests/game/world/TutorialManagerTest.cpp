// The tour on the real main scene: each step moves on only from the step before it, and the fingers
// and the view move whenever the step is called.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Runtime.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// Both the fixture and the saved-tour test open the game from this one content file, so the steps
// act on the real scene's objects, menus and views.
const std::filesystem::path kShippedContent = std::filesystem::path(HK_DATA_DIR) / "content.json";

// Every test gets a new runtime and opens the game through its preloader, so it begins as a new
// player does, at step 1 with one egg. The tests then call the steps directly instead of playing
// up to them.
struct Tutorial : ::testing::Test {
    void SetUp() override {
        // Open hands back an error, or nothing when it worked. A failed assertion here ends the
        // test before the singletons below are asked for.
        ASSERT_EQ(GameScenes::Open(rt, kShippedContent), std::nullopt);
        // The preloader changes scene in its own time, so this waits for the main scene to become
        // the active one, for at most five seconds. The frames after it give the new scene's
        // objects time to start.
        ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        rt.RunFrames(2);
        game = &GameManager::Instance();
        tutorial = &TutorialManager::Instance();
    }

    float WorldX() const { return game->worldController->Object().LocalPosition().x; }
    // Where the view comes to rest: the steps glide it there.
    float SettledWorldX() {
        // A step only starts the glide, so the clock has to run for its full length first. Read at
        // once, the position would still be on its way from the old view.
        rt.RunSeconds(WorldController::kGlideSeconds);
        return WorldX();
    }
    // Looks at the finger's own switch and not at its parents, so a finger inside a closed menu
    // still counts as shown. That is how step three can have both of its fingers on while one
    // points into a screen that isn't open. A finger that isn't set counts as not shown.
    bool Shown(const hk::Ref<hk::GameObject>& _finger) const { return _finger && _finger->ActiveSelf(); }
    // The out-of-order test counts on a flag that was not set reading as 0.
    int Stored(const char* _key) { return rt.Platform().Store().GetInt(_key); }

    // The two pointers below are borrowed from the scene this runtime runs, and stay null until
    // SetUp has opened it.
    hk::test::TestRuntime rt;
    GameManager* game = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(Tutorial, AFreshPlayerIsGivenTheFirstEggWithAFingerOnIt) {
    EXPECT_EQ(TutorialManager::Step(), 1);
    ASSERT_EQ(game->activeCreatures.size(), 1u);
    EXPECT_EQ(game->activeCreatures[0]->ID, 0);
    ASSERT_TRUE(Shown(tutorial->overworldTapFinger));
    // World positions are compared because the finger and the egg needn't share a parent; local
    // ones could differ with both at the same spot.
    EXPECT_EQ(tutorial->overworldTapFinger->WorldPosition(),
              game->activeCreatures[0]->Object().WorldPosition());
    // Called again (a restart with the tour under way), it gives nothing more.
    tutorial->StepOne();
    // The step number is already 1 by now, so the second call must not add another egg.
    EXPECT_EQ(game->activeCreatures.size(), 1u);
}

// Runs all the steps on one game without resetting it, so each step finds the number the step
// before it left behind. A step that failed to move the number on would make the later guarded
// checks fail too.
TEST_F(Tutorial, TheWholeTourInOrder) {
    tutorial->StepTwo();
    EXPECT_EQ(TutorialManager::Step(), 2);
    // A new player has no coins, so the whole total is the step's gift. The stored value is
    // checked as well, since that is what the next launch would read.
    EXPECT_EQ(game->coins, TutorialManager::kStepTwoCoins);
    EXPECT_EQ(Stored("Coins"), TutorialManager::kStepTwoCoins);
    EXPECT_TRUE(game->interactableObjects[0]->Object().ActiveSelf());
    // The bath arrives still packed in its gift box; the finger checked below points at it.
    EXPECT_TRUE(game->interactableObjects[0]->packed);
    EXPECT_FLOAT_EQ(SettledWorldX(), TutorialManager::kBathViewX);
    EXPECT_TRUE(Shown(tutorial->overworldTapFinger));
    EXPECT_EQ(tutorial->overworldTapFinger->WorldPosition(),
              game->interactableObjects[0]->Object().WorldPosition());

    // The gift is given once: growing the first kind again moves the view but gives no more coins.
    tutorial->StepTwo();
    EXPECT_EQ(game->coins, TutorialManager::kStepTwoCoins);

    tutorial->StepThree();
    EXPECT_EQ(TutorialManager::Step(), 3);
    EXPECT_FALSE(Shown(tutorial->overworldTapFinger));
    EXPECT_TRUE(Shown(tutorial->creatureSelectButtonTapFinger));
    EXPECT_TRUE(Shown(tutorial->creatureSelectTapFinger));

    // Brings the collection up over the world view, so the menu check below proves that StepFour
    // itself leads back to the world.
    MenuManager::Instance().DisplayWorldMenu();
    MenuManager::Instance().DisplayCreatureCollection();
    tutorial->StepFour();
    EXPECT_EQ(TutorialManager::Step(), 4);
    EXPECT_FALSE(Shown(tutorial->creatureSelectButtonTapFinger));
    EXPECT_FALSE(Shown(tutorial->creatureSelectTapFinger));
    // CurrentMenu is compared as an IMenu pointer, so the world view's pointer is cast to that
    // base before the two are matched.
    EXPECT_EQ(MenuManager::Instance().CurrentMenu(),
              static_cast<IMenu*>(MenuManager::Instance().worldViewMenu.Get()));
    EXPECT_FLOAT_EQ(SettledWorldX(), TutorialManager::kHomeViewX);

    tutorial->StepFive();
    EXPECT_EQ(TutorialManager::Step(), 5);
    EXPECT_TRUE(game->breedingMachine->Object().ActiveSelf());
    EXPECT_EQ(Stored("BreedingMachineUnlocked"), 1);

    tutorial->StepSix();
    EXPECT_EQ(TutorialManager::Step(), 6);
    EXPECT_TRUE(game->interactableObjects[1]->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(SettledWorldX(), TutorialManager::kBedViewX);

    tutorial->StepSeven();
    EXPECT_EQ(TutorialManager::Step(), 7);
    EXPECT_EQ(Stored("CloudJumperUnlocked"), 1);
    EXPECT_TRUE(Shown(tutorial->minigameSelectButtonTapFinger));
    EXPECT_TRUE(Shown(tutorial->minigameTapFinger));

    tutorial->StepEight();
    EXPECT_EQ(TutorialManager::Step(), 7);  // completion is its own flag
    EXPECT_EQ(Stored("CompleteTutorial"), 1);
    EXPECT_FALSE(Shown(tutorial->minigameSelectButtonTapFinger));
    EXPECT_FALSE(Shown(tutorial->minigameTapFinger));
    EXPECT_FLOAT_EQ(SettledWorldX(), TutorialManager::kMinigameReturnViewX);
    // Steps three to eight give no coins, so the total is still the gift from step two.
    EXPECT_EQ(game->coins, TutorialManager::kStepTwoCoins);
}

// Called at the wrong step, an operation leaves the step number and the guarded actions alone and still
// does what it does on every call.
TEST_F(Tutorial, OutOfOrderStepsOnlyRunTheirUnguardedActions) {
    // One row for each step from two to eight. The first check is for what the call must do at any
    // step number, the second for what it must leave undone because the number is wrong. A pointer
    // to a member function fits the call field, which takes the manager as its argument.
    struct Case {
        const char* name;
        std::function<void(TutorialManager&)> call;
        int wrongStep;
        std::function<void(Tutorial&)> unguarded;
        std::function<void(Tutorial&)> guardedNotDone;
    };
    // Builds a check for one view position. The value is captured by copy, as the check runs long
    // after this call has returned.
    const auto worldAt = [](float _x) {
        return [_x](Tutorial& _t) { EXPECT_FLOAT_EQ(_t.SettledWorldX(), _x); };
    };
    const auto nothing = [](Tutorial&) {};
    // No wrong step is the number the call waits for or the one it would set: three needs 2 and is
    // called at 5. The rows share one running game, so a guarded action that slipped through would
    // stay done for the rows after it.
    const Case cases[] = {
        {"two", &TutorialManager::StepTwo, 0, worldAt(TutorialManager::kBathViewX),
         [](Tutorial& _t) {
             EXPECT_EQ(_t.game->coins, 0);
             EXPECT_FALSE(_t.game->interactableObjects[0]->Object().ActiveSelf());
         }},
        {"three", &TutorialManager::StepThree, 5,
         [](Tutorial& _t) {
             EXPECT_TRUE(_t.Shown(_t.tutorial->creatureSelectButtonTapFinger));
             EXPECT_TRUE(_t.Shown(_t.tutorial->creatureSelectTapFinger));
             EXPECT_FALSE(_t.Shown(_t.tutorial->overworldTapFinger));
         },
         nothing},
        {"four", &TutorialManager::StepFour, 7, worldAt(TutorialManager::kHomeViewX), nothing},
        {"five", &TutorialManager::StepFive, 3, nothing,
         [](Tutorial& _t) { EXPECT_FALSE(_t.game->breedingMachine->Object().ActiveSelf()); }},
        {"six", &TutorialManager::StepSix, 4, worldAt(TutorialManager::kBedViewX),
         [](Tutorial& _t) { EXPECT_FALSE(_t.game->interactableObjects[1]->Object().ActiveSelf()); }},
        {"seven", &TutorialManager::StepSeven, 2,
         [](Tutorial& _t) {
             EXPECT_TRUE(_t.Shown(_t.tutorial->minigameSelectButtonTapFinger));
             EXPECT_TRUE(_t.Shown(_t.tutorial->minigameTapFinger));
         },
         [](Tutorial& _t) { EXPECT_EQ(_t.Stored("CloudJumperUnlocked"), 0); }},
        {"eight", &TutorialManager::StepEight, 6, worldAt(TutorialManager::kMinigameReturnViewX),
         [](Tutorial& _t) { EXPECT_EQ(_t.Stored("CompleteTutorial"), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the number alone, without running any step's actions.
        TutorialManager::SetStep(c.wrongStep);
        // Moves the view off the place where the row before left it, so a row can't pass on an old
        // position.
        game->worldController->Object().SetLocalPosition({123.0f, 0.0f});
        c.call(*tutorial);
        EXPECT_EQ(TutorialManager::Step(), c.wrongStep);
        c.unguarded(*this);
        c.guardedNotDone(*this);
    }
}

TEST_F(Tutorial, ReturningFromTheFirstCloudJumperLevelLongAfterTheTourStillSetsTheView) {
    // Sets up the state a finished tour leaves behind: the number stays at 7 and completion is a
    // separate flag. StepEight has nothing left to complete but must still glide the view.
    TutorialManager::SetStep(7);
    GameData::SetCompleteTutorial(true);
    tutorial->StepEight();
    EXPECT_FLOAT_EQ(SettledWorldX(), TutorialManager::kMinigameReturnViewX);
    EXPECT_EQ(TutorialManager::Step(), 7);
}

// A save closed on the first Cloud Jumper win's card by an older game: the won level is there, the finished
// tour is not, and no later run is level 0 again. Only that save is finished as the game opens.
TEST(SavedTour, AWonFirstLevelWithoutTheFinishedTourIsFinishedAsTheGameOpens) {
    // A row holds the three saved values that decide the repair, and whether it should happen.
    struct Case {
        int step;
        int level;
        bool complete;
        bool repaired;
    };
    // The repair needs step 7, a level of at least 1 and no finished flag. The first two rows have
    // all three, and each of the others breaks just one: level 0, step 6, or a tour already
    // complete.
    for (const Case c : {Case{7, 1, false, true}, Case{7, 4, false, true}, Case{7, 0, false, false},
                         Case{6, 1, false, false}, Case{7, 1, true, false}}) {
        SCOPED_TRACE("step " + std::to_string(c.step) + ", level " + std::to_string(c.level) +
                     (c.complete ? ", complete" : ""));
        // The save has to be in the store before the scene opens, because the repair happens on
        // opening. Hence a runtime for each row and no use of the fixture, which opens the game in
        // SetUp.
        hk::test::TestRuntime fresh;
        test::SavedGame(fresh.Platform().Store()).AgePicked().TourStep(c.step).Own(0, Creature::Form::Adult);
        if (c.complete) test::SavedGame(fresh.Platform().Store()).TutorialDone();
        fresh.Platform().Store().SetInt(GameData::kCloudJumperLevelKey, c.level);
        ASSERT_EQ(GameScenes::Open(fresh, kShippedContent), std::nullopt);
        ASSERT_TRUE(
            fresh.RunUntil([&] { return fresh.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        fresh.RunFrames(2);
        EXPECT_EQ(GameData::CompleteTutorial(), c.complete || c.repaired);
        // The log line tells a repair from a tour that was complete all along: both end with the
        // flag set, but only the repair writes the line.
        EXPECT_EQ(fresh.GetLog().Count(TutorialManager::kRepairedTourLine), c.repaired ? 1 : 0);
        EXPECT_EQ(TutorialManager::Step(), c.step);
    }
}

}  // namespace
}  // namespace herd
