// The disk fills up while a child plays: the tour's gift and its step stay out of the file together, the
// player is told once, the game plays on, and the progress lands when the disk has room again. (Saved
// apart, a relaunch found the coins without the step and paid them again.)
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/Units.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeeper.h"
#include "game/creatures/BabyCreature.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/world/TutorialManager.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using Stages = BabyCreature::Stages;

struct FullDisk : test::MainSceneRun {
    hk::MemoryStore& Store() { return static_cast<hk::MemoryStore&>(rt.Platform().Store()); }

    // The tour's first baby, waiting for its first bottle.
    void OpenOnTheFirstBaby() {
        Save().Own(0, Creature::Form::Baby).TourStep(1).AgePicked();
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        baby = dynamic_cast<BabyCreature*>(GameManager::Instance().activeCreatures.at(0).Get());
        ASSERT_NE(baby, nullptr);
    }
    // Two bottles carried onto the baby with a finger, then a tap grows it.
    void FeedAndGrow() {
        Food& bottle = *menus->worldViewMenu->babyFood;
        for (Stages hungry : {Stages::FeedingOne, Stages::FeedingTwo}) {
            ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == hungry; }, 10.0));
            finger.Drag(hk::SceneToScreen(hk::RectTransform::On(bottle.Object()).WorldCenter()), Body());
            rt.RunFrames(3);
        }
        ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == Stages::Grow; }, 10.0));
        finger.Tap(Body());
    }
    hk::Vec2 Body() const {
        return hk::SceneToScreen(baby->Object().WorldPosition() + hk::Vec2{0.0f, 90.0f});
    }
    // What the file holds under _key, or nothing.
    std::optional<hk::PreferenceStore::Value> Held(const std::string& _key) {
        for (const auto& e : Store().Saved())
            if (e.key == _key) return e.value;
        return std::nullopt;
    }

    BabyCreature* baby = nullptr;
};

TEST_F(FullDisk, TheGiftAndItsStepWaitTogetherThePlayerIsToldOnceAndTheyLandWhenThereIsRoom) {
    OpenOnTheFirstBaby();
    Store().SetWritesFail(true);
    FeedAndGrow();
    rt.RunFrames(2);
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.coins, TutorialManager::kStepTwoCoins) << "the game plays on with the gift";
    EXPECT_EQ(TutorialManager::Step(), 2);
    EXPECT_FALSE(Held(GameData::kCoinsKey)) << "the gift is not in the file...";
    EXPECT_EQ(Store().GetInt(TutorialManager::kStepKey), 2);
    EXPECT_EQ(Held(TutorialManager::kStepKey), hk::PreferenceStore::Value(1LL)) << "...nor its step";
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.currentMessage->title, SaveKeeper::kNotSavedTitle);
    hk::test::HeadlessShot(rt, "not_saved.png");
    Tap(box.okayBtn.Get());
    rt.RunSeconds(3 * SaveKeeper::kRetrySeconds);
    EXPECT_FALSE(box.IsShowingDialog()) << "told once, not at every retry";
    EXPECT_EQ(rt.GetLog().Count(SaveKeeper::kNotSavedLine), 1);

    Store().SetWritesFail(false);
    rt.RunSeconds(SaveKeeper::kRetrySeconds + 0.1);
    EXPECT_FALSE(Store().HasUnsavedChanges());
    EXPECT_EQ(Held(GameData::kCoinsKey), hk::PreferenceStore::Value(TutorialManager::kStepTwoCoins * 1LL));
    EXPECT_EQ(Held(TutorialManager::kStepKey), hk::PreferenceStore::Value(2LL));
}

TEST_F(FullDisk, ClosingTheWindowWithProgressNotSavedAsksFirst) {
    OpenOnTheFirstBaby();
    SaveKeeper& keeper = *rt.FindObjectOfType<SaveKeeper>();
    std::optional<bool> answer;
    const auto ask = [&] {
        answer.reset();
        keeper.AskBeforeClosing([&](bool _close) { answer = _close; });
        rt.RunFrames(2);
    };
    ask();
    EXPECT_EQ(answer, true) << "everything is saved: the window closes at once";

    Store().SetWritesFail(true);
    FeedAndGrow();
    rt.RunFrames(2);
    MessageBox& box = MessageBox::Instance();
    Tap(box.okayBtn.Get());  // the first "not saved" box
    for (const bool close : {false, true}) {
        ask();
        ASSERT_TRUE(box.IsShowingDialog());
        EXPECT_EQ(box.currentMessage->message, SaveKeeper::kCloseUnsavedMessage);
        EXPECT_FALSE(answer.has_value()) << "closed before the player answered";
        Tap((close ? box.yesBtn : box.noBtn).Get());
        EXPECT_EQ(answer, close);
    }
    EXPECT_TRUE(Store().HasUnsavedChanges());
}

}  // namespace
}  // namespace herd
