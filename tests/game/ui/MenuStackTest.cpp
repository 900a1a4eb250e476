#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ads/PWConsentForm.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperModule.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/TutorialManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// What else in the game watches the back key: the rewarded-video helper closes the top menu on it.
struct BackKeyPopper : hk::Component {
    void Update() override {
        if (GetRuntime().GetInput().GetKeyDown(hk::Key::Back)) MenuManager::Instance().PopMenu(true);
    }
};

// Every menu of the game on a plain panel, the menu manager with its references, started.
struct MenuStack : ::testing::Test {
    void SetUp() override {
        audio = &rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        rt.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        game = &rt.CreateObject("GameManager").AddComponent<GameManager>();
        game->overWorld = &rt.CreateObject("OverWorld");
        game->cloudJumper = &rt.CreateObject("CloudJumper").AddComponent<CloudJumper>();
        game->danceBattle = &rt.CreateObject("DanceBattle").AddComponent<DanceBattle>();
        game->cloudJumper->Object().SetActive(false);
        game->danceBattle->Object().SetActive(false);
        game->RegisterMiniGame(GameManager::MiniGames::CloudJumper, *game->cloudJumper);
        game->RegisterMiniGame(GameManager::MiniGames::DanceBattle, *game->danceBattle);
        manager = &rt.CreateObject("MenuManager").AddComponent<MenuManager>();
        manager->mainMenu = &Add<MenuMain>("Main");
        hk::GameObject& consentButton = rt.CreateObject("ConsentButton", manager->mainMenu->panel.Get());
        manager->mainMenu->consentBtn = &consentButton.AddComponent<hk::Button>();
        consentButton.SetActive(false);
        manager->worldViewMenu = &Add<MenuWorldView>("WorldView");
        manager->creatureCollectionMenu = &Add<MenuCreatureCollectionPopup>("CreatureCollection");
        manager->danceCollectionMenu = &Add<MenuDanceCollectionPopup>("DanceCollection");
        manager->formationCollectionMenu = &Add<MenuFormationCollectionPopup>("FormationCollection");
        manager->miniGameSelectMenu = &Add<MenuMinigameSelect>("MinigameSelect");
        manager->cloudJumpMenu = &Add<MenuCloudJump>("CloudJump");
        manager->cloudJumpEndMenu = &Add<MenuCloudJumpEnd>("CloudJumpEnd");
        manager->danceBattleSelectMenu = &Add<MenuDanceBattleSelect>("DanceBattleSelect");
        manager->danceBattleMenu = &Add<MenuDanceBattle>("DanceBattle");
        manager->danceBattleEndMenu = &Add<MenuDanceBattleEnd>("DanceBattleEnd");
        manager->consentMenu = &Add<Plumwick::PWConsentForm>("Consent");
        rt.RunFrames(1);
    }

    template <class M>
    M& Add(const std::string& _name) {
        hk::GameObject& object = rt.CreateObject(_name);
        M& menu = object.AddComponent<M>();
        menu.panel = &rt.CreateObject(_name + "Panel", &object);
        menu.panel->SetActive(false);
        menus.push_back(&menu);
        return menu;
    }

    std::vector<IMenu*> Stack() const {
        std::vector<IMenu*> out;
        for (const auto& m : manager->MenuStack()) out.push_back(m.Get());
        return out;
    }
    // Names of the menus whose panels are showing, in the order they were made.
    std::vector<std::string> Showing() const {
        std::vector<std::string> out;
        for (IMenu* m : menus)
            if (m->IsPanelShowing()) out.push_back(m->Object().Name());
        return out;
    }
    void PressBack() {
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
    }

    hk::test::TestRuntime rt;
    AudioManager* audio = nullptr;
    GameManager* game = nullptr;
    MenuManager* manager = nullptr;
    std::vector<IMenu*> menus;
};

using Names = std::vector<std::string>;

TEST_F(MenuStack, StartsWithTheMainMenuAloneAndShowing) {
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->mainMenu.Get()});
    EXPECT_EQ(manager->CurrentMenu(), manager->mainMenu.Get());
    EXPECT_EQ(Showing(), Names{"Main"});
}

TEST_F(MenuStack, AnOverlayLeavesTheMenuBelowShowingAPushHidesItAndPoppingShowsItAgain) {
    struct Case {
        std::function<void(IMenu*)> open;
        Names showingWhileOpen;
    };
    const std::vector<Case> cases = {
        {[this](IMenu* _m) { manager->OverlayMenu(_m); }, {"WorldView", "MinigameSelect"}},
        {[this](IMenu* _m) { manager->PushMenu(_m); }, {"MinigameSelect"}},
    };
    for (const Case& c : cases) {
        manager->ClearToWorld(true);
        c.open(manager->miniGameSelectMenu.Get());
        EXPECT_EQ(Showing(), c.showingWhileOpen);
        EXPECT_EQ(manager->CurrentMenu(), manager->miniGameSelectMenu.Get());

        manager->PopMenu(true);
        EXPECT_EQ(Showing(), Names{"WorldView"});
        EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    }
}

TEST_F(MenuStack, StackMenuShowsOnlyWhenAsked) {
    manager->StackMenu(manager->miniGameSelectMenu.Get());
    EXPECT_EQ(manager->CurrentMenu(), manager->miniGameSelectMenu.Get());
    EXPECT_EQ(Showing(), Names{"Main"});
    manager->StackMenu(manager->cloudJumpMenu.Get(), true);
    EXPECT_EQ(Showing(), (Names{"Main", "CloudJump"}));
}

TEST_F(MenuStack, PopWithoutShowingHidesTheTopAndLeavesTheOneBeneathHidden) {
    manager->ClearToWorld(true);
    manager->PushMenu(manager->cloudJumpMenu.Get());
    manager->PopMenu(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});
}

TEST_F(MenuStack, AHiddenTopStaysOnTheStackAndStillTakesTheBackKey) {
    manager->ClearToWorld(true);
    manager->OverlayMenu(manager->danceBattleSelectMenu.Get());
    manager->HideTopMenu();
    EXPECT_EQ(Showing(), Names{"WorldView"});
    EXPECT_EQ(manager->CurrentMenu(), manager->danceBattleSelectMenu.Get());

    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{"WorldView"});
}

TEST_F(MenuStack, CollectionTabsReplaceEachOtherOverTheWorldAndBackReturnsToItInOneStep) {
    manager->ClearToWorld(true);
    manager->DisplayCreatureCollection();
    EXPECT_EQ(Showing(), (Names{"WorldView", "CreatureCollection"}));

    manager->DisplayDanceCollection();
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceCollection"}));
    EXPECT_EQ(Stack(),
              (std::vector<IMenu*>{manager->worldViewMenu.Get(), manager->creatureCollectionMenu.Get(),
                                   manager->danceCollectionMenu.Get()}));

    manager->DisplayFormationCollection();
    manager->DisplayCreatureCollection();
    manager->DisplayDanceCollection();
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceCollection"}));
    EXPECT_EQ(Stack().size(), 6u);

    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{"WorldView"});
    EXPECT_EQ(audio->sfxSource->Clip(), audio->buttonClick);
}

TEST_F(MenuStack, ClearingToTheWorldWithoutShowingLeavesItOnTheStackAsItWas) {
    manager->OverlayMenu(manager->miniGameSelectMenu.Get());
    manager->ClearToWorld(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});

    // Showing on the stack, it is closed with the rest and not shown again.
    manager->ClearToWorld(true);
    manager->OverlayMenu(manager->miniGameSelectMenu.Get());
    manager->ClearToWorld(false);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_EQ(Showing(), Names{});
}

TEST_F(MenuStack, ClearingToTheMainMenuHidesEveryOpenMenu) {
    manager->ClearToWorld(true);
    manager->DisplayCloudJumpMinigame();
    manager->DisplayCloudJumpEnd();
    EXPECT_EQ(Showing(), (Names{"CloudJump", "CloudJumpEnd"}));
    manager->ClearToMainMenu(true);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->mainMenu.Get()});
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
        {"main menu", [this] { manager->ClearToMainMenu(true); }},
        {"world view", [] {}},
        {"creature shop", [this] { manager->DisplayCreatureCollection(); }},
        {"dance collection", [this] { manager->DisplayDanceCollection(); }},
        {"formation collection", [this] { manager->DisplayFormationCollection(); }},
        {"minigame select", [this] { manager->DisplayMiniGameSelect(); }},
        {"cloud jumper", [this] { manager->DisplayCloudJumpMinigame(); }},
        {"cloud jumper's result",
         [this] {
             manager->DisplayCloudJumpMinigame();
             manager->DisplayCloudJumpEnd();
         }},
        {"dance battle select", [this] { manager->DisplayDanceBattleSelect(); }},
        {"dance battle", [this] { manager->DisplayDanceBattleMinigame(); }},
        {"dance battle's result",
         [this] {
             manager->DisplayDanceBattleMinigame();
             manager->DisplayDanceBattleEnd();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        manager->ClearToWorld(true);
        c.open();
        for (int press = 0; press < 6; ++press) {
            PressBack();
            ASSERT_FALSE(Stack().empty()) << "after press " << press;
            ASSERT_NE(manager->CurrentMenu(), nullptr);
            EXPECT_TRUE(manager->CurrentMenu()->IsPanelShowing()) << "after press " << press;
        }
        EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->mainMenu.Get()});
        EXPECT_EQ(Showing(), Names{"Main"});
        // Nothing else closes the last menu either.
        manager->PopMenu(true);
        EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->mainMenu.Get()});
    }
}

TEST(MenuStackBackKey, TheShopsBackActionAndASecondListenerInOneFrameLeaveOneMenuOpenInEitherOrder) {
    for (bool listenerFirst : {true, false}) {
        SCOPED_TRACE(listenerFirst ? "listener first" : "menu manager first");
        hk::test::TestRuntime rt;
        rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        rt.CreateObject("GameManager").AddComponent<GameManager>();
        rt.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        if (listenerFirst) rt.CreateObject("VideoRewardHelper").AddComponent<BackKeyPopper>();
        MenuManager& manager = rt.CreateObject("MenuManager").AddComponent<MenuManager>();
        if (!listenerFirst) rt.CreateObject("VideoRewardHelper").AddComponent<BackKeyPopper>();
        std::vector<IMenu*> menus;
        auto add = [&]<class M>(M& _menu) -> M& {
            _menu.panel = &rt.CreateObject("Panel", &_menu.Object());
            menus.push_back(&_menu);
            return _menu;
        };
        manager.mainMenu = &add(rt.CreateObject("Main").AddComponent<MenuMain>());
        manager.worldViewMenu = &add(rt.CreateObject("WorldView").AddComponent<MenuWorldView>());
        manager.creatureCollectionMenu =
            &add(rt.CreateObject("CreatureCollection").AddComponent<MenuCreatureCollectionPopup>());
        rt.RunFrames(1);
        manager.ClearToWorld(true);
        manager.DisplayCreatureCollection();

        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
        // The listener first closes the shop and the back key then takes the world view home; the other
        // way round the shop's back action leaves the world view alone on the stack, which stays.
        IMenu* open =
            listenerFirst ? static_cast<IMenu*>(manager.mainMenu.Get()) : manager.worldViewMenu.Get();
        EXPECT_EQ(manager.MenuStack().size(), 1u);
        EXPECT_EQ(manager.CurrentMenu(), open);
        for (IMenu* m : menus) EXPECT_EQ(m->IsPanelShowing(), m == open) << m->Object().Name();
    }
}

TEST_F(MenuStack, PoppingOntoAMenuThatIsGoneFallsBackToTheWorld) {
    manager->ClearToWorld(true);
    manager->OverlayMenu(manager->miniGameSelectMenu.Get());
    manager->PushMenu(manager->cloudJumpMenu.Get());
    rt.Destroy(manager->miniGameSelectMenu->Object());
    rt.RunFrames(1);

    manager->PopMenu(true);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{manager->worldViewMenu.Get()});
    EXPECT_TRUE(manager->worldViewMenu->IsPanelShowing());
    EXPECT_FALSE(manager->cloudJumpMenu->IsPanelShowing());
}

TEST_F(MenuStack, AMinigameReplacesItsSelectMenuAndTheWorldViewAndItsResultPlaysTheMainThemeAgain) {
    struct Case {
        std::function<void()> start, end;
        IMenu* play;
        IMenu* result;
        hk::GameObject* minigame;
    };
    const std::vector<Case> cases = {
        {[this] { manager->DisplayCloudJumpMinigame(); }, [this] { manager->DisplayCloudJumpEnd(); },
         manager->cloudJumpMenu.Get(), manager->cloudJumpEndMenu.Get(), &game->cloudJumper->Object()},
        {[this] { manager->DisplayDanceBattleMinigame(); }, [this] { manager->DisplayDanceBattleEnd(); },
         manager->danceBattleMenu.Get(), manager->danceBattleEndMenu.Get(), &game->danceBattle->Object()},
    };
    for (const Case& c : cases) {
        manager->ClearToWorld(true);
        manager->DisplayMiniGameSelect();
        c.start();
        EXPECT_EQ(Stack(), (std::vector<IMenu*>{manager->worldViewMenu.Get(), c.play}));
        EXPECT_EQ(Showing(), Names{c.play->Object().Name()});
        EXPECT_TRUE(c.minigame->ActiveSelf());
        EXPECT_FALSE(game->overWorld->ActiveSelf());
        game->EnableMiniGame(GameManager::MiniGames::CloudJumper, false);
        game->EnableMiniGame(GameManager::MiniGames::DanceBattle, false);

        audio->PlayMusic(CloudJumperModule::Get().theme(), false);
        c.end();
        EXPECT_EQ(Stack(), (std::vector<IMenu*>{manager->worldViewMenu.Get(), c.play, c.result}));
        EXPECT_EQ(Showing(), (Names{c.play->Object().Name(), c.result->Object().Name()}));
        EXPECT_EQ(audio->musicSource->Clip(), audio->mainTheme);
        EXPECT_TRUE(audio->musicSource->Loop());
        EXPECT_TRUE(audio->musicSource->IsPlaying());
    }
}

TEST_F(MenuStack, TheDanceBattleSelectReplacesTheMinigameSelectOverTheWorld) {
    manager->ClearToWorld(true);
    manager->DisplayMiniGameSelect();
    manager->DisplayDanceBattleSelect();
    EXPECT_EQ(Stack(),
              (std::vector<IMenu*>{manager->worldViewMenu.Get(), manager->danceBattleSelectMenu.Get()}));
    EXPECT_EQ(Showing(), (Names{"WorldView", "DanceBattleSelect"}));
}

TEST_F(MenuStack, TheConsentFormShowsAndHidesBesideTheStack) {
    const auto stackBefore = Stack();
    manager->consentMenu->isInEEAOrUnknown = false;
    manager->DisplayConsentForm();
    EXPECT_EQ(Showing(), Names{"Main"});

    manager->consentMenu->isInEEAOrUnknown = true;
    manager->DisplayConsentForm();
    EXPECT_EQ(Showing(), (Names{"Main", "Consent"}));
    EXPECT_TRUE(manager->consentMenu->showing);

    EXPECT_FALSE(manager->mainMenu->consentBtn->Object().ActiveSelf());
    manager->HideConsentForm();
    EXPECT_EQ(Showing(), Names{"Main"});
    EXPECT_TRUE(manager->mainMenu->consentBtn->Object().ActiveSelf());
    EXPECT_FALSE(manager->consentMenu->showing);
    EXPECT_EQ(Stack(), stackBefore);
}

}  // namespace
}  // namespace herd
