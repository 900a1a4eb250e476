// The tour's fingers show only while the screen they point into is on top: never over the minigame
// select's world view, a minigame, its result card or a message box, and back as soon as their screen is.
// Played on the real main scene with a finger, from the bed's gift box on.
#include <gtest/gtest.h>

#include "engine/core/Units.h"
#include "game/ui/MessageBox.h"
#include "game/world/InteractableObject.h"
#include "game/world/TapFinger.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "tests/support/CloudJumperRun.h"

namespace herd {
namespace {

struct TutorialFingers : test::CloudJumperRun {
    void SetUp() override {
        Save().AgePicked().TourStep(6).Unlocked("Bed").Own(0, Creature::Form::Adult, {-3000.0f, 0.0f});
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        tutorial = &TutorialManager::Instance();
        // The bed's gift box, brought to the middle of the screen and tapped open, leads to the minigames.
        InteractableObject& bed = *GameManager::Instance().interactableObjects.at(1);
        GameManager::Instance().worldController->world->SetLocalPosition(
            {-bed.Object().LocalPosition().x, 0.0f});
        rt.RunFrames(2);
        finger.Tap(hk::SceneToScreen(bed.giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f}));
        rt.RunFrames(1);
        ASSERT_EQ(TutorialManager::Step(), 7);
    }
    bool HandShown(const hk::Ref<hk::GameObject>& _finger) const {
        return _finger->GetComponent<TapFinger>()->hand->ActiveInHierarchy();
    }
    // Which of the two minigame fingers point now, and whether any hand was drawn at all.
    void ExpectFingers(bool _gamePad, bool _cloudJumperTile, const char* _when) {
        rt.RunFrames(1);
        EXPECT_EQ(HandShown(tutorial->minigameSelectButtonTapFinger), _gamePad) << _when;
        EXPECT_EQ(HandShown(tutorial->minigameTapFinger), _cloudJumperTile) << _when;
        EXPECT_EQ(DrewPicture(TapFinger::kPicture), _gamePad || _cloudJumperTile) << _when;
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialFingers, ShowOnlyOverTheScreenTheyPointIntoAndComeBackOnReturn) {
    ExpectFingers(true, false, "in the world");

    Tap(menus->worldViewMenu->coinsBtn.Get());
    rt.RunFrames(1);
    ASSERT_TRUE(MessageBox::Instance().IsShowingDialog());
    ExpectFingers(false, false, "under a message box");
    Tap(MessageBox::Instance().exitBtn.Get());
    ExpectFingers(true, false, "the box closed");

    Tap(menus->worldViewMenu->minigamesBtn.Get());
    ExpectFingers(false, true, "in the minigame select");
    Tap(menus->miniGameSelectMenu->homeBtn.Get());
    ExpectFingers(true, false, "back from the select");

    OpenCloudJumper();
    ExpectFingers(false, false, "in Cloud Jumper");
    Tap(play->homeBtn.Get());
    ExpectFingers(true, false, "home from the run");

    OpenCloudJumper();
    Reshape(0, {0, 0, 0, 0, 0});
    Jump(1);
    ASSERT_TRUE(rt.RunUntil([&] { return end->IsPanelShowing(); }, 3.0));
    ExpectFingers(false, false, "on the fall card");
    Tap(end->homeBtn.Get());
    EXPECT_TRUE(GameData::CompleteTutorial());
    ExpectFingers(false, false, "the tour done");
}

}  // namespace
}  // namespace herd
