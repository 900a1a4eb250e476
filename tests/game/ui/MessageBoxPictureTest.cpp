// Each message the game asks shows a picture of its meaning in the box, for a child who cannot read the
// words: asked on the real main scene as the player asks it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/world/TutorialManager.h"
#include "tests/support/AdsScene.h"

namespace herd {
namespace {

// Play leaves the world view on screen, so AskForCoins plays first and only then taps the coins
// button.
struct MessageBoxPictureScene : test::AdsScene {
    void Play() { Tap(menus->mainMenu->playBtn.Get()); }
    void AskForCoins() {
        Play();
        Tap(menus->worldViewMenu->coinsBtn.Get());
    }
};

// One row of the table: ask plays the game up to the point where the message is asked, and message
// and picture are what the box must then show.
struct Asked {
    const char* name;
    std::function<void(MessageBoxPictureScene&)> ask;
    const char* message;
    const char* picture;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const Asked& _asked, std::ostream* _out) { *_out << _asked.name; }

struct MessageBoxPicture : MessageBoxPictureScene, ::testing::WithParamInterface<Asked> {};

const Asked kAsked[] = {
    {"CoinsOffer",
     [](MessageBoxPictureScene& _s) {
         _s.Open();
         _s.AskForCoins();
     },
     MenuWorldView::kWatchAdMessage, MessageBoxPictures::kCoinsOffer},
    {"NoVideo",
     [](MessageBoxPictureScene& _s) {
         _s.Open();
         _s.AskForCoins();
         _s.Tap(MessageBox::Instance().yesAdBtn.Get());
     },
     VideoRewardHelper::kNoVideoMessage, MessageBoxPictures::kNoVideo},
    {"NoInternet",
     [](MessageBoxPictureScene& _s) {
         _s.Open();
         // Set before the advert is accepted: the same taps as in NoVideo then end in a different
         // message, though with the same picture.
         _s.network->reachability = hk::Reachability::NotReachable;
         _s.AskForCoins();
         _s.Tap(MessageBox::Instance().yesAdBtn.Get());
     },
     VideoRewardHelper::kNoInternetMessage, MessageBoxPictures::kNoVideo},
    {"EggWaitOffer",
     [](MessageBoxPictureScene& _s) {
         // The save has to hold the egg before the scene opens, for the game to load it as its
         // first active creature.
         _s.Save().TutorialDone().Own(3, Creature::Form::Egg, {0.0f, 0.0f});
         _s.Open();
         _s.Play();
         // Both at() and the cast to a reference throw, so a missing creature or one that is no
         // egg fails the row here.
         EggCreature& egg = dynamic_cast<EggCreature&>(*GameManager::Instance().activeCreatures.at(0));
         _s.finger.Tap(hk::test::ScreenAbove(egg.Object(), {0.0f, 60.0f}));
     },
     EggCreature::kAdvertDescription, MessageBoxPictures::kTimeOffer},
    {"CantAfford",
     [](MessageBoxPictureScene& _s) {
         _s.Open();
         GameData::SetCompleteTutorial(true);
         TutorialManager::SetStep(7);
         _s.Play();
         _s.Tap(_s.menus->worldViewMenu->creatureCollectionBtn.Get());
         // Emptied just before the tap on the purchase button, so nothing earlier can leave coins
         // to pay with.
         GameManager::Instance().coins = 0;
         _s.Tap(_s.menus->creatureCollectionMenu->creaturePurchaseBtns[5].creaturePurchaseBtn.Get());
     },
     MenuCreatureCollectionPopup::kCantAffordMessage, MessageBoxPictures::kCantAfford},
};

TEST_P(MessageBoxPicture, AskingTheMessageShowsThePictureOfItsMeaning) {
    const Asked& asked = GetParam();
    asked.ask(*this);
    // Show only queues a message; the box takes it up on a frame.
    rt.RunFrames(1);
    const MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.description->text, asked.message);
    EXPECT_EQ(box.meaningPicture->picture, asked.picture);
    EXPECT_TRUE(box.meaningPicture->Object().ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EachMessage, MessageBoxPicture, ::testing::ValuesIn(kAsked),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(MessageBoxPictureScene, AMessageWithoutAPictureHidesTheLastOne) {
    Open();
    AskForCoins();
    rt.RunFrames(1);
    MessageBox& box = MessageBox::Instance();
    // Waits behind the coins offer until the exit tap answers that one; then the same box shows
    // this text, and the offer's picture must be gone.
    box.Show("Not Saved", "Your progress could not be saved");
    Tap(box.exitBtn.Get());
    rt.RunFrames(1);
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_FALSE(box.meaningPicture->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace herd
