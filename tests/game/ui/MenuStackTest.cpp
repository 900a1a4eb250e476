#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ads/PWConsentForm.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuGrownUps.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using Names = std::vector<std::string>;
using Kind = GameManager::MiniGames;

// The real main scene of a player past the tour with both minigames open, on its main menu. Menus are
// opened and closed by a finger on their buttons and by the back key, as a child does; the stack's own
// operations are called on the scene's menu manager where nothing in the game has a button for them.
struct MenuStack : test::MainSceneRun {
    void SetUp() override {
        Save().TourStep(7).TutorialDone().Own(0, Creature::Form::Adult, {3000.0f, 0.0f});
        GameData::SetCloudJumperUnlocked(true);
        GameData::SetDanceBattleUnlocked(true);
        Open();
        game = &GameManager::Instance();
        audio = &AudioManager::Instance();
    }

    // Every menu of the scene by a short name, in the order Showing lists them.
    std::vector<std::pair<std::string, IMenu*>> All() const {
        return {{"Main", menus->mainMenu.Get()},
                {"GrownUps", menus->grownUpsMenu.Get()},
                {"WorldView", menus->worldViewMenu.Get()},
                {"CreatureCollection", menus->creatureCollectionMenu.Get()},
                {"DanceCollection", menus->danceCollectionMenu.Get()},
                {"FormationCollection", menus->formationCollectionMenu.Get()},
                {"MinigameSelect", menus->miniGameSelectMenu.Get()},
                {"CloudJump", menus->cloudJumpMenu.Get()},
                {"CloudJumpEnd", menus->cloudJumpEndMenu.Get()},
                {"DanceBattleSelect", menus->danceBattleSelectMenu.Get()},
                {"DanceBattle", menus->danceBattleMenu.Get()},
                {"DanceBattleEnd", menus->danceBattleEndMenu.Get()},
                {"Consent", menus->consentMenu.Get()}};
    }
    // The names of the menus whose panels are showing.
    Names Showing() const {
        Names out;
        for (const auto& [name, menu] : All())
            if (menu && menu->IsPanelShowing()) out.push_back(name);
        return out;
    }
    std::string NameOf(const IMenu* _menu) const {
        for (const auto& [name, menu] : All())
            if (menu == _menu) return name;
        return "?";
    }

    // From the main menu or anywhere over the world, home to the main menu by back presses and into the
    // world with Play.
    void ToWorld() {
        for (int press = 0; press < 8 && Stack() != std::vector<IMenu*>{menus->mainMenu.Get()}; ++press)
            PressBack();
        Tap(menus->mainMenu->playBtn.Get());
        ASSERT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    }
    void OpenShop() { Tap(menus->worldViewMenu->creatureCollectionBtn.Get()); }
    void OpenSelect() { Tap(menus->worldViewMenu->minigamesBtn.Get()); }
    void OpenCloudJumper() {
        OpenSelect();
        Tap(menus->miniGameSelectMenu->GameButton(Kind::CloudJumper));
    }
    void OpenDanceSelect() {
        OpenSelect();
        Tap(menus->miniGameSelectMenu->GameButton(Kind::DanceBattle));
    }
    void OpenDanceBattle() {
        OpenDanceSelect();
        Tap(menus->danceBattleSelectMenu->battleBtns.at(0).btn.Get());
    }
    // Jumps left until the creature falls (off the side at the latest) and the result panel comes up.
    void FallInCloudJumper() {
        CloudJumper& cj = *game->cloudJumper;
        for (int jump = 0; jump < 5 && cj.alive; ++jump) {
            Tap(menus->cloudJumpMenu->leftBtn.Get());
            ASSERT_TRUE(rt.RunUntil([&] { return !cj.jumping; }, 2.0));
        }
        ASSERT_TRUE(menus->cloudJumpEndMenu->IsPanelShowing());
    }
    // Presses a wrong pad for every step shown until the lives run out and the result panel comes up.
    void LoseDanceBattle() {
        DanceBattle& battle = *game->danceBattle;
        for (int press = 0; press < 8 && !battle.BattleOver(); ++press) {
            const auto& steps = battle.levels.at(static_cast<size_t>(battle.currentLevel)).steps;
            const auto right = steps.at(static_cast<size_t>(battle.currentStep));
            const auto wrong =
                right == DanceBattle::PadType::Up ? DanceBattle::PadType::Down : DanceBattle::PadType::Up;
            finger.Tap(battle.Pad(wrong)->Object());
            rt.RunSeconds(1.05);
        }
        ASSERT_TRUE(menus->danceBattleEndMenu->IsPanelShowing());
    }

    GameManager* game = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(MenuStack, StartsWithTheMainMenuAloneAndShowing) {
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_EQ(menus->CurrentMenu(), menus->mainMenu.Get());
    EXPECT_EQ(Showing(), Names{"Main"});
}

TEST_F(MenuStack, AnOverlayLeavesTheMenuBelowShowingAPushHidesItAndPoppingShowsItAgain) {
    struct Case {
        std::function<void(IMenu*)> open;
        Names showingWhileOpen;
    };
    const std::vector<Case> cases = {
        {[this](IMenu* _m) { menus->OverlayMenu(_m); }, {"WorldView", "MinigameSelect"}},
        {[this](IMenu* _m) { menus->PushMenu(_m); }, {"MinigameSelect"}},
    };
    for (const Case& c : cases) {
        ToWorld();
        c.open(menus->miniGameSelectMenu.Get());
        EXPECT_EQ(Showing(), c.showingWhileOpen);
        EXPECT_EQ(menus->CurrentMenu(), menus->miniGameSelectMenu.Get());

        menus->PopMenu(true);
        EXPECT_EQ(Showing(), Names{"WorldView"});
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    }
}

TEST_F(MenuStack, StackMenuShowsOnlyWhenAsked) {
    menus->StackMenu(menus->miniGameSelectMenu.Get());
    EXPECT_EQ(menus->CurrentMenu(), menus->miniGameSelectMenu.Get());
    EXPECT_EQ(Showing(), Names{"Main"});
    menus->StackMenu(menus->cloudJumpMenu.Get(), true);
    EXPECT_EQ(Showing(), (Names{"Main", "CloudJump"}));
}

TEST_F(MenuStack, PopWithoutShowingHidesTheTopAndLeavesTheOneBeneathHidden) {
    ToWorld();
    menus->PushMenu(menus->miniGameSelectMenu.Get());
    menus->PopMenu(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});
}

TEST_F(MenuStack, AHiddenTopStaysOnTheStackAndStillTakesTheBackKey) {
    ToWorld();
    OpenDanceSelect();
    menus->HideTopMenu();
    EXPECT_EQ(Showing(), Names{"WorldView"});
    EXPECT_EQ(menus->CurrentMenu(), menus->danceBattleSelectMenu.Get());

    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{"WorldView"});
}

TEST_F(MenuStack, CollectionTabsReplaceEachOtherOverTheWorldAndBackReturnsToItInOneStep) {
    ToWorld();
    OpenShop();
    EXPECT_EQ(Showing(), (Names{"WorldView", "CreatureCollection"}));

    Tap(TabTo(*menus->creatureCollectionMenu, menus->danceCollectionMenu.Get()));
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceCollection"}));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), menus->creatureCollectionMenu.Get(),
                                            menus->danceCollectionMenu.Get()}));

    Tap(TabTo(*menus->danceCollectionMenu, menus->formationCollectionMenu.Get()));
    Tap(TabTo(*menus->formationCollectionMenu, menus->creatureCollectionMenu.Get()));
    Tap(TabTo(*menus->creatureCollectionMenu, menus->danceCollectionMenu.Get()));
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceCollection"}));
    EXPECT_EQ(Stack().size(), 6u);

    audio->sfxSource->SetClip(nullptr);
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{"WorldView"});
    EXPECT_EQ(audio->sfxSource->Clip(), audio->buttonClick);
}

TEST_F(MenuStack, ClearingToTheWorldWithoutShowingLeavesItOnTheStackAsItWas) {
    menus->OverlayMenu(menus->miniGameSelectMenu.Get());
    menus->ClearToWorld(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});

    // Showing on the stack, it is closed with the rest and not shown again.
    menus->ClearToWorld(true);
    OpenSelect();
    menus->ClearToWorld(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});
}

TEST_F(MenuStack, ClearingToTheMainMenuHidesEveryOpenMenu) {
    ToWorld();
    OpenCloudJumper();
    FallInCloudJumper();
    EXPECT_EQ(Showing(), (Names{"CloudJump", "CloudJumpEnd"}));
    menus->ClearToMainMenu(true);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_EQ(Showing(), Names{"Main"});
}

// From every menu, back presses lead home to the main menu and stop there: at no point is the stack left
// empty or its top hidden, so the child always has something to touch.
TEST_F(MenuStack, BackPressesFromEveryMenuLeadToTheMainMenuAndNeverLeaveNothingOpen) {
    struct Case {
        const char* from;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"main menu", [this] { Tap(menus->worldViewMenu->mainMenuBtn.Get()); }},
        {"world view", [] {}},
        {"creature shop", [this] { OpenShop(); }},
        {"dance collection",
         [this] {
             OpenShop();
             Tap(TabTo(*menus->creatureCollectionMenu, menus->danceCollectionMenu.Get()));
         }},
        {"formation collection",
         [this] {
             OpenShop();
             Tap(TabTo(*menus->creatureCollectionMenu, menus->formationCollectionMenu.Get()));
         }},
        {"minigame select", [this] { OpenSelect(); }},
        {"cloud jumper", [this] { OpenCloudJumper(); }},
        {"cloud jumper's result",
         [this] {
             OpenCloudJumper();
             FallInCloudJumper();
         }},
        {"dance battle select", [this] { OpenDanceSelect(); }},
        {"dance battle", [this] { OpenDanceBattle(); }},
        {"dance battle's result",
         [this] {
             OpenDanceBattle();
             LoseDanceBattle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ToWorld();
        c.open();
        for (int press = 0; press < 6; ++press) {
            PressBack();
            ASSERT_FALSE(Stack().empty()) << "after press " << press;
            ASSERT_NE(menus->CurrentMenu(), nullptr);
            EXPECT_TRUE(menus->CurrentMenu()->IsPanelShowing()) << "after press " << press;
        }
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
        EXPECT_EQ(Showing(), Names{"Main"});
        // Nothing else closes the last menu either.
        menus->PopMenu(true);
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    }
}

// Something else that closes the top menu on the back key, heard after the menu manager in the frame.
struct BackKeyPopper : hk::Component {
    // Sees the same key press as the menu manager in the same frame, so both act on it. Only the
    // test that tries both orders adds this component.
    void Update() override {
        if (GetRuntime().GetInput().GetKeyDown(hk::Key::Back)) MenuManager::Instance().PopMenu(true);
    }
};

// Two ways of closing the shop in one frame leave one menu open, showing, whichever comes first: a tap on
// the shop's back button goes before the back key (pointer events come before the frame's updates), and
// another listener of the back key goes after the menu manager.
TEST_F(MenuStack, TheShopsBackActionAndASecondCloseInOneFrameLeaveOneMenuOpenInEitherOrder) {
    struct Case {
        const char* what;
        bool tapFirst;
        std::string open;
    };
    // The tap closes the shop and the back key then takes the world view home; the other way round the
    // back key closes the shop and the world view, alone on the stack, stays.
    const std::vector<Case> cases = {{"back button tapped as the key goes down", true, "Main"},
                                     {"a listener after the menu manager", false, "WorldView"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToWorld();
        OpenShop();
        if (c.tapFirst) {
            finger.Down(hk::test::ScreenOf(menus->creatureCollectionMenu->backBtn->Object()));
            rt.GetInput().QueueKeyDown(hk::Key::Back);
            finger.Up();
        } else {
            hk::GameObject& listener = rt.CreateObject("SecondBackListener");
            listener.AddComponent<BackKeyPopper>();
            PressBack();
            rt.Destroy(listener);
        }
        rt.RunFrames(1);
        EXPECT_EQ(Stack().size(), 1u);
        ASSERT_NE(menus->CurrentMenu(), nullptr);
        EXPECT_EQ(NameOf(menus->CurrentMenu()), c.open);
        EXPECT_EQ(Showing(), Names{c.open});
    }
}

TEST_F(MenuStack, PoppingOntoAMenuThatIsGoneFallsBackToTheWorld) {
    ToWorld();
    OpenSelect();
    menus->PushMenu(menus->cloudJumpMenu.Get());
    IMenu* play = menus->cloudJumpMenu.Get();
    rt.Destroy(menus->miniGameSelectMenu->Object());
    rt.RunFrames(1);

    menus->PopMenu(true);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
    EXPECT_FALSE(play->IsPanelShowing());
}

TEST_F(MenuStack, AMinigameReplacesItsSelectMenuAndTheWorldViewAndItsResultPlaysTheMainThemeAgain) {
    struct Case {
        const char* name;
        std::function<void()> start, end;
        IMenu* play;
        IMenu* result;
        hk::GameObject* minigame;
    };
    const std::vector<Case> cases = {
        {"cloud jumper", [this] { OpenCloudJumper(); }, [this] { FallInCloudJumper(); },
         menus->cloudJumpMenu.Get(), menus->cloudJumpEndMenu.Get(), &game->cloudJumper->Object()},
        {"dance battle", [this] { OpenDanceBattle(); }, [this] { LoseDanceBattle(); },
         menus->danceBattleMenu.Get(), menus->danceBattleEndMenu.Get(), &game->danceBattle->Object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToWorld();
        c.start();
        EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), c.play}));
        EXPECT_EQ(Showing(), Names{NameOf(c.play)});
        EXPECT_TRUE(c.minigame->ActiveSelf());
        EXPECT_FALSE(game->overWorld->ActiveSelf());
        EXPECT_NE(audio->musicSource->Clip(), audio->mainTheme);

        c.end();
        EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), c.play, c.result}));
        EXPECT_EQ(Showing(), (Names{NameOf(c.play), NameOf(c.result)}));
        EXPECT_EQ(audio->musicSource->Clip(), audio->mainTheme);
        EXPECT_TRUE(audio->musicSource->Loop());
        EXPECT_TRUE(audio->musicSource->IsPlaying());
    }
}

TEST_F(MenuStack, TheDanceBattleSelectReplacesTheMinigameSelectOverTheWorld) {
    ToWorld();
    OpenDanceSelect();
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), menus->danceBattleSelectMenu.Get()}));
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceBattleSelect"}));
}

TEST_F(MenuStack, TheConsentFormShowsAndHidesBesideTheStack) {
    const auto stackBefore = Stack();
    menus->consentMenu->isInEEAOrUnknown = false;
    menus->DisplayConsentForm();
    EXPECT_EQ(Showing(), Names{"Main"});

    // A grown-up passes the gate the form stands behind.
    menus->consentMenu->isInEEAOrUnknown = true;
    menus->DisplayConsentForm();
    PassParentalGate();
    EXPECT_EQ(Showing(), (Names{"Main", "Consent"}));
    EXPECT_TRUE(menus->consentMenu->showing);

    menus->mainMenu->consentBtn->Object().SetActive(false);
    menus->HideConsentForm();
    EXPECT_EQ(Showing(), Names{"Main"});
    EXPECT_TRUE(menus->mainMenu->consentBtn->Object().ActiveSelf());
    EXPECT_FALSE(menus->consentMenu->showing);
    EXPECT_EQ(Stack(), stackBefore);
}

}  // namespace
}  // namespace herd
