// Taps on things a child cannot have yet answer, so a tap is never met with nothing: a locked minigame, an
// egg not for sale and a present still wrapped play the soft locked sound and wobble; what can be had does
// neither. Played on the real main scene with a finger. With HK_SCREENSHOT_DIR set, the locked Dance Battle
// button mid-wobble is written there as locked_wobble.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "game/core/GameData.h"
#include "game/services/AudioManager.h"
#include "game/ui/LockedTap.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/AdultWorld.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

bool PlayingLocked() {
    const AudioManager& audio = AudioManager::Instance();
    return audio.sfxSource->IsPlaying() && audio.sfxSource->Clip() == audio.locked;
}

// The widest turn away from its resting one over the wobble's time, and whether it came back to rest.
struct Wobble {
    float widest = 0.0f;
    bool backAtRest = false;
};
Wobble Watch(hk::test::TestRuntime& _rt, const hk::GameObject& _thing, float _rest) {
    Wobble seen;
    for (double t = 0.0; t < LockedTap::kWobbleSeconds + 0.1; t += 1.0 / 60.0) {
        _rt.RunFrames(1);
        seen.widest = std::max(seen.widest, std::abs(_thing.LocalRotation() - _rest));
    }
    seen.backAtRest = _thing.LocalRotation() == _rest;
    return seen;
}
// A wobble a child sees, not a rounding error.
constexpr float kSeenDegrees = 2.0f;

// A player past the tour with Cloud Jumper open and Dance Battle still locked, on the world view.
struct LockedThings : test::MainSceneRun {
    void OpenWorld(bool _soundOff) {
        Save().AgePicked().TutorialDone().TourStep(7).Own(0, Creature::Form::Adult);
        GameData::SetCloudJumperUnlocked(true);
        GameData::SetSFXMuted(_soundOff);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
    }
    hk::Button* MinigameButton(GameManager::MiniGames _game) {
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        return menus->miniGameSelectMenu->GameButton(_game);
    }
    hk::Button* ShopTile(int _id) {
        Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
        return menus->creatureCollectionMenu->creaturePurchaseBtns.at(static_cast<size_t>(_id))
            .creaturePurchaseBtn.Get();
    }
};

struct Tapped {
    const char* name;
    std::function<hk::Button*(LockedThings&)> reach;
    bool locked;
    bool soundOff = false;
};

void PrintTo(const Tapped& _tapped, std::ostream* _out) { *_out << _tapped.name; }

struct LockedTapOnAThing : LockedThings, ::testing::WithParamInterface<Tapped> {};

const Tapped kTapped[] = {
    {"LockedDanceBattle",
     [](LockedThings& _s) { return _s.MinigameButton(GameManager::MiniGames::DanceBattle); }, true},
    {"LockedDanceBattleWithSoundsOff",
     [](LockedThings& _s) { return _s.MinigameButton(GameManager::MiniGames::DanceBattle); }, true, true},
    {"OpenCloudJumper",
     [](LockedThings& _s) { return _s.MinigameButton(GameManager::MiniGames::CloudJumper); }, false},
    {"BredOnlyEgg", [](LockedThings& _s) { return _s.ShopTile(2); }, true},
    {"EggForSale", [](LockedThings& _s) { return _s.ShopTile(5); }, false},
    {"OwnedCreature", [](LockedThings& _s) { return _s.ShopTile(0); }, false},
};

TEST_P(LockedTapOnAThing, ALockedThingAnswersATapWithTheLockedSoundAndAWobbleAndAnOpenOneDoesNot) {
    const Tapped& tapped = GetParam();
    OpenWorld(tapped.soundOff);
    hk::Button* button = tapped.reach(*this);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Object().ActiveInHierarchy());
    const std::vector<IMenu*> before = Stack();
    const float rest = button->Object().LocalRotation();

    Tap(button);
    EXPECT_EQ(PlayingLocked(), tapped.locked);
    if (tapped.locked) {
        // The sound-effects switch covers it like every other sound.
        EXPECT_EQ(AudioManager::Instance().sfxSource->Volume(), tapped.soundOff ? 0.0f : 1.0f);
        EXPECT_EQ(Stack(), before) << "a locked thing opened something";
    }
    const Wobble wobble = Watch(rt, button->Object(), rest);
    EXPECT_EQ(wobble.widest > kSeenDegrees, tapped.locked) << "widest turn " << wobble.widest;
    EXPECT_LE(wobble.widest, LockedTap::kWobbleDegrees);
    EXPECT_TRUE(wobble.backAtRest);
}

INSTANTIATE_TEST_SUITE_P(EachThing, LockedTapOnAThing, ::testing::ValuesIn(kTapped),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(LockedThings, TappingAgainDuringTheWobbleStartsItAgainAndItEndsUpright) {
    OpenWorld(false);
    hk::Button* button = MinigameButton(GameManager::MiniGames::DanceBattle);
    Tap(button);
    rt.RunSeconds(LockedTap::kWobbleSeconds * 0.5);
    Tap(button);
    rt.RunSeconds(LockedTap::kWobbleSeconds / LockedTap::kWobbleTurns * 0.25);  // at its widest
    hk::test::HeadlessShot(rt, "locked_wobble.png");
    const Wobble wobble = Watch(rt, button->Object(), 0.0f);
    EXPECT_GT(wobble.widest, kSeenDegrees);
    EXPECT_TRUE(wobble.backAtRest);
}

// Carried onto a present still wrapped, an adult cannot use it: the present answers as locked. Once it is
// opened the adult uses it and nothing answers.
struct WrappedPresent : test::AdultWorld {};

TEST_F(WrappedPresent, AnAdultLetGoOnAWrappedPresentMakesItAnswerAsLockedAndOnAnOpenedOneUsesIt) {
    struct Case {
        const char* what;
        std::string object;
        bool opened;
    };
    for (const Case& c : {Case{"wrapped bath", "Bath", false}, Case{"wrapped machine", kMachine, false},
                          Case{"opened bath", "Bath", true}}) {
        SCOPED_TRACE(c.what);
        Reset();
        test::SavedGame(rt.Platform().Store()).Unlocked(c.object);
        Open({{{0.0f, 0.0f}}, c.opened ? std::vector<std::string>{c.object} : std::vector<std::string>{}});
        const bool machine = c.object == kMachine;
        hk::GameObject& thing = machine ? Machine().Object() : Object("Bath").Object();
        hk::GameObject& giftBox = machine ? *Machine().giftBox : *Object("Bath").giftBox;
        ASSERT_EQ(giftBox.ActiveInHierarchy(), !c.opened);
        const hk::Vec2 spot = thing.LocalPosition();
        PanTo(spot.x);
        AdultCreature& adult = Adult(0);
        Place(adult, spot + hk::Vec2{-500.0f, 0.0f});
        rt.RunFrames(1);

        Drop(adult, spot + hk::Vec2{0.0f, 60.0f});
        EXPECT_EQ(PlayingLocked(), !c.opened);
        EXPECT_EQ(adult.state == State::Playing, c.opened);
        const Wobble wobble = Watch(rt, giftBox, 0.0f);
        EXPECT_EQ(wobble.widest > kSeenDegrees, !c.opened);
        EXPECT_TRUE(wobble.backAtRest);
    }
}

}  // namespace
}  // namespace herd
