// The first minutes of a new player on the real main scene: the tutorial's egg counts down in the world,
// a tap too early offers the advert, three taps hatch it, the baby asks for its bottle, naps after it,
// asks again and grows up at a tap after the second one. With
// HK_SCREENSHOT_DIR set, the moments are also drawn as the headless front end draws them and written there
// as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Units.h"
#include "game/content/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/EggCreature.h"
#include "game/creatures/TimerText.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/world/TutorialManager.h"
#include "tests/support/Finger.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// A new player: the age page is answered first.
struct FirstEgg : test::MainSceneRun {
    void SetUp() override { Open(); }

    bool Drawn(hk::DrawList::Command::Kind _kind, const std::string& _text) const {
        const hk::DrawList& list = rt.GetDrawList();
        const auto commands = list.Commands();
        return std::any_of(commands.begin(), commands.end(),
                           [&](const auto& _c) { return _c.kind == _kind && list.Text(_c) == _text; });
    }

    void Tap(const Creature& _creature) {
        finger.Tap(hk::test::ScreenAbove(_creature.Object(), {0.0f, 60.0f}));
    }

    void Screenshot(const char* _name) { hk::test::HeadlessShot(rt, _name); }

    std::vector<hk::AnalyticsClient::Event> EventsNamed(const std::string& _name) const {
        std::vector<hk::AnalyticsClient::Event> out;
        for (const auto& e : *events)
            if (e.name == _name) out.push_back(e);
        return out;
    }
};

TEST_F(FirstEgg, HatchesIntoABabyThatIsFedTwiceAndGrowsUp) {
    MenuManager::Instance().DisplayWorldMenu();  // what Play on the main menu does
    GameManager& game = GameManager::Instance();
    ASSERT_EQ(game.activeCreatures.size(), 1u);
    auto* egg = dynamic_cast<EggCreature*>(game.activeCreatures[0].Get());
    ASSERT_NE(egg, nullptr);
    rt.RunFrames(1);
    EXPECT_TRUE(egg->speechBubble->ActiveInHierarchy());
    EXPECT_TRUE(Drawn(hk::DrawList::Command::Kind::Text, TimerText(egg->timeToHatch - egg->timer)));
    EXPECT_TRUE(Drawn(hk::DrawList::Command::Kind::Picture, CreaturePictures::kSpeechBubble));
    Screenshot("first_egg.png");

    Tap(*egg);
    rt.RunFrames(1);
    ASSERT_TRUE(MessageBox::Instance().IsShowingDialog());
    EXPECT_EQ(MessageBox::Instance().currentMessage->title, "WATCH AD");
    Screenshot("egg_advert_offer.png");
    MessageBox::Instance().FinishMsgBoxDialog(MsgBoxResponse::No);

    ASSERT_TRUE(rt.RunUntil([&] { return egg->canHatch; }, egg->timeToHatch + 1.0));
    for (int i = 0; i < egg->timesToTap; ++i) {
        Tap(*egg);
        rt.RunSeconds(1.0);
    }
    ASSERT_TRUE(rt.RunUntil([&] { return dynamic_cast<BabyCreature*>(game.activeCreatures[0].Get()); }, 3.0));
    // The tour's finger on the egg went with the hatch, and the taps and the hatch were reported.
    EXPECT_FALSE(TutorialManager::Instance().overworldTapFinger->ActiveSelf());
    EXPECT_EQ(EventsNamed(AnalyticsEvents::kEggTapped),
              (std::vector<hk::AnalyticsClient::Event>{{"Egg_Tapped", {{"0", 1}}},
                                                       {"Egg_Tapped", {{"0", 2}}},
                                                       {"Egg_Tapped", {{"0", 3}}},
                                                       {"Egg_Tapped", {{"0", std::string("Hatched")}}}}));
    auto* baby = dynamic_cast<BabyCreature*>(game.activeCreatures[0].Get());
    rt.RunSeconds(0.5);
    // The baby asks for its bottle and the world view offers one to drag.
    EXPECT_TRUE(baby->speechBubble->ActiveInHierarchy());
    EXPECT_EQ(baby->speechBubbleIcon->picture, CreaturePictures::kBottle);
    const MenuWorldView& view = *MenuManager::Instance().worldViewMenu;
    EXPECT_TRUE(view.babyFood->Object().ActiveInHierarchy());
    EXPECT_FALSE(view.adultFood->Object().ActiveInHierarchy());
    EXPECT_EQ(baby->Object().Name(), "Unicorn 0 - Bairn");
    EXPECT_EQ(rt.Platform().Store().GetInt("creature0"), 1);
    Screenshot("baby_bottle.png");

    // The bottle dragged from the world view onto the baby.
    DragBottleOnto(*baby);
    rt.RunSeconds(1.0);
    EXPECT_FALSE(baby->speechBubble->ActiveInHierarchy() &&
                 baby->speechBubbleIcon->picture == CreaturePictures::kBottle);
    Screenshot("baby_napping.png");
    ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == BabyCreature::Stages::FeedingTwo; }, 4.0));
    DragBottleOnto(*baby);
    rt.RunFrames(1);
    EXPECT_TRUE(Drawn(hk::DrawList::Command::Kind::Picture, CreaturePictures::kGrowArrow));
    Screenshot("baby_ready_to_grow.png");
    Tap(*baby);
    ASSERT_EQ(game.activeCreatures.size(), 1u);
    EXPECT_EQ(game.activeCreatures[0]->form, Creature::Form::Adult);
    EXPECT_EQ(rt.Platform().Store().GetInt("creature0"), 2);
    // The last baby grown: its bottle goes and the adult's food comes.
    EXPECT_FALSE(view.babyFood->Object().ActiveInHierarchy());
    EXPECT_TRUE(view.adultFood->Object().ActiveInHierarchy());
    // Growing the first kind moves the tour on: the bath is unlocked and its gift of coins is counted.
    EXPECT_EQ(TutorialManager::Step(), 2);
    EXPECT_TRUE(game.interactableObjects[0]->Object().ActiveSelf());
    EXPECT_EQ(view.coinsTxt->text, std::to_string(TutorialManager::kStepTwoCoins));
    rt.RunFrames(1);
    Screenshot("adult.png");
}

}  // namespace
}  // namespace herd
