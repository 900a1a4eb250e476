// A minigame that is not the game's own, added from here as its module and nothing else: it shows up on
// the minigame select, opens from the world view as the others do, is played with a finger on the real
// main scene with its own tune and hands back to the world, its saved key joins the table while it is
// added, and its tab joins the collection.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Synth.h"
#include "engine/core/PictureLibrary.h"
#include "game/core/Minigame.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/services/AudioManager.h"
#include "game/services/GameSounds.h"
#include "game/start/GameStart.h"
#include "game/ui/CollectionLayout.h"
#include "game/ui/MenuCollectionTab.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/PanelBuilder.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// Balloons: three taps pop three balloons, and the run is won.
constexpr const char* kName = "Balloons";
constexpr const char* kPicture = "PopupBalloons";
constexpr const char* kBalloonName = "Balloon";
constexpr const char* kTabName = "BalloonsTab";
constexpr int kBalloons = 3;
// The upper bound is the number of balloons, so the last pop's write of 3 is still a valid value.
constexpr SavedKey kPoppedKey = SavedKey::Number("BalloonsPopped", 0, kBalloons);

// Its tune, made on first use as the game's own minigames make theirs.
hk::ClipPtr BalloonTheme() {
    // Built once and shared, so every call returns the same clip. The test compares clip pointers
    // to tell whether this tune is playing, which a fresh clip per call would break.
    static const hk::ClipPtr made =
        hk::Synth("balloonsTheme", 2.0f, true)
            .Sequence("C5 E5 G5 E5", 0.0f, 0.5f, hk::Wave::Sine, GameSounds::kSoft, 0.3f)
            .Build();
    return made;
}

// A run starts at zero in StartGame(), moves on by one with each Pop(), and ends itself on the
// third by asking the game manager to return to the world.
class BalloonGame : public Minigame {
public:
    int popped = 0;
    // Goes up with each start and is never reset, so the test can tell that opening the minigame
    // started it exactly once.
    int runs = 0;

    void StartGame() override {
        popped = 0;
        ++runs;
        AudioManager::Instance().PlayMusic(BalloonTheme(), true);
    }
    void EndGame() override {}
    void Pop() {
        // Counts first and then saves, so the three pops store 1, 2 and 3. The save also comes
        // before the return to the world, which leaves the full count stored when the run closes.
        kPoppedKey.Write(++popped);
        if (popped == kBalloons) GameManager::Instance().ReturnToWorld();
    }
};

class BalloonMenu : public IMenu {
public:
    // Set by buildPlayMenus, while the game below is set later by dressMenus; both must be in
    // place before the balloon is tapped.
    hk::Ref<hk::Button> balloon;
    hk::Ref<BalloonGame> game;

protected:
    void Start() override {
        // The handler captures the menu rather than the game, so it looks the game up at each tap.
        Connect(balloon, [this] { game->Pop(); });
    }
};

// The game and its menu are built in different steps; the menu learns its game once the menus stand.
struct Built {
    // Known only once the module has been added, so the test fills it in afterwards.
    GameManager::MiniGames kind{};
    hk::Ref<BalloonGame> game;
    hk::Ref<BalloonMenu> menu;
    hk::Ref<MenuCollectionTab> collection;
    size_t collectionTab = 0;
};

// The module's callbacks keep references to both arguments, so these must outlive every use of the
// module. The tests declare them ahead of it for that reason.
MinigameModule Balloons(Built& _built, int& _read) {
    MinigameModule m;
    m.name = kName;
    m.contentField = "balloons";
    // Hands back the running count as its content. Nothing here uses the value; the count lets the
    // test see that reading happened once.
    m.readContent = [&_read](const ContentField&, const Content&) { return std::any(++_read); };
    m.savedKeys = {kPoppedKey};
    m.theme = BalloonTheme;
    m.registerPictures = [](hk::PictureLibrary& _pictures) {
        // The rectangle is drawn to the size passed in, so it fills whatever area the picture is
        // given.
        _pictures.Register(kPicture, {200.0f, 200.0f}, [](hk::DrawList& _list, hk::Vec2 _s) {
            _list.AddRect({0.0f, 0.0f, _s.x, _s.y}, hk::Color::Rgb(255, 90, 90));
        });
    };
    m.buildScene = [&_built](hk::GameObject& _holder, const std::any&,
                             MinigameModule::Skeleton) -> Minigame& {
        hk::GameObject& root = _holder.GetRuntime().CreateObject(kName, &_holder);
        // Switched off before the game is added, so building the scene does not by itself make the
        // minigame active.
        root.SetActive(false);
        BalloonGame& game = root.AddComponent<BalloonGame>();
        _built.game = game;
        return game;
    };
    // Builds the menu with its button but without its game, and keeps it for dressMenus and open
    // to use.
    m.buildPlayMenus = [&_built](hk::GameObject& _canvas, MenuManager&) {
        BalloonMenu& menu = MenuFactory::AddMenu<BalloonMenu>(_canvas, kName);
        menu.balloon = PanelBuilder::PictureButton(*menu.panel, kBalloonName, {0.0f, 0.0f}, {300.0f, 300.0f},
                                                   MenuStyle::kPinkButton, kPicture);
        _built.menu = menu;
    };
    m.collectionTabs = {{kTabName, kPicture}};
    // The first tab's index is the place of this module's tab among all the tabs. The card is
    // appended to the collection menus, and its place there has to match that index for tabs and
    // cards to pair up.
    m.buildCollections = [&_built](hk::GameObject& _canvas, MenuManager& _menus,
                                   std::span<const CollectionLayout::Tab> _tabs, size_t _first) {
        MenuCollectionTab& tab = MenuFactory::AddMenu<MenuCollectionTab>(_canvas, "BalloonCollection");
        CollectionLayout::BuildCollection(tab, _tabs, _first);
        _menus.collectionMenus.emplace_back(tab);
        _built.collection = tab;
        _built.collectionTab = _first;
    };
    // Needs both buildScene and buildPlayMenus to have run, as it joins what each of them left in
    // the shared struct.
    m.dressMenus = [&_built](MenuManager&, MinigameModule::Skeleton) { _built.menu->game = _built.game; };
    m.selectPicture = kPicture;
    m.selectColors = MenuStyle::kPinkButton;
    // Reads the kind when the minigame is opened, not when the module is made, because at that
    // point it has not been assigned yet.
    m.open = [&_built](MenuManager& _menus) { _menus.DisplayMiniGame(_built.kind, _built.menu.Get()); };
    return m;
}

struct AddedMinigame : test::MainSceneRun {};

TEST_F(AddedMinigame, OpensFromTheMinigameSelectIsPlayedWithAFingerAndHandsBackToTheWorld) {
    // The game's own sounds are made before the module comes.
    const GameSounds& sounds = GameSounds::Get();
    Built built;
    int read = 0;
    const MinigameModule module = Balloons(built, read);
    // The handle keeps the module in the list for as long as it lives. The list refers to this
    // very module, so the module is declared first and is destroyed last.
    const auto added = MinigameModules::Add(module);
    built.kind = added.kind;
    // The key is already known before any scene opens: adding the module is enough for its range
    // to be checked.
    EXPECT_EQ(CheckSavedValue("BalloonsPopped", 4), "a whole number from 0 to 3");

    Save().AgePicked().TourStep(7).TutorialDone().Own(0, Creature::Form::Egg);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    EXPECT_EQ(read, 1) << "its content is read with the game's";
    GameManager& game = GameManager::Instance();
    // The manager finds, under the new kind, the same game that buildScene returned.
    EXPECT_EQ(game.MiniGame(added.kind), built.game.Get());

    Tap(menus->worldViewMenu->minigamesBtn.Get());
    hk::Button* entry = menus->miniGameSelectMenu->GameButton(added.kind);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Interactable()) << "a module without a lock is open";
    Tap(entry);
    ASSERT_EQ(game.CurrentMiniGame(), added.kind);
    EXPECT_FALSE(game.overWorld->ActiveSelf());
    EXPECT_EQ(menus->CurrentMenu(), built.menu.Get());
    EXPECT_EQ(built.game->runs, 1);
    const AudioManager& audio = AudioManager::Instance();
    ASSERT_NE(module.theme(), nullptr);
    EXPECT_EQ(audio.musicSource->Clip(), module.theme());
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    EXPECT_TRUE(audio.musicSource->Loop());

    // The third tap also ends the run from inside Pop(), so the checks below find the world shown
    // again and its music back without any further step.
    for (int i = 0; i < kBalloons; ++i) Tap(built.menu->balloon.Get());
    EXPECT_EQ(built.game->popped, kBalloons);
    EXPECT_EQ(GameData::GetInt("BalloonsPopped"), kBalloons);
    EXPECT_FALSE(game.CurrentMiniGame());
    EXPECT_TRUE(game.overWorld->ActiveSelf());
    EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->worldViewMenu.Get()));
    EXPECT_EQ(audio.musicSource->Clip(), sounds.mainTheme);
    EXPECT_TRUE(audio.musicSource->IsPlaying());
}

TEST_F(AddedMinigame, ItsCollectionTabIsOnEveryCardAndEveryCardOpensIt) {
    Built built;
    int read = 0;
    const MinigameModule module = Balloons(built, read);
    const auto added = MinigameModules::Add(module);
    Save().AgePicked().TourStep(7).TutorialDone().Own(0, Creature::Form::Egg);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    ASSERT_TRUE(built.collection);
    const size_t balloons = built.collectionTab;
    MenuCreatureCollectionPopup& shop = *menus->creatureCollectionMenu;
    MenuDanceCollectionPopup& dances = *menus->danceCollectionMenu;
    EXPECT_EQ(balloons + 1, menus->collectionMenus.size()) << "after the game's own tabs";
    // Each card has one slot per collection, its own included, though that slot holds no button.
    EXPECT_EQ(built.collection->tabBtns.size(), menus->collectionMenus.size());
    EXPECT_FALSE(built.collection->tabBtns[balloons]) << "its own tab is lit, not a button";

    Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
    // Goes by way of another card's tab, which shows that the cards built by the game also carry
    // the added tab.
    Tap(TabTo(shop, built.collection.Get()));
    EXPECT_TRUE(built.collection->IsPanelShowing());
    EXPECT_FALSE(shop.IsPanelShowing());
    // From its card to a tab of the game's own, and from that one's card back to it.
    size_t danceTab = 0;
    while (danceTab < menus->collectionMenus.size() && !(menus->collectionMenus[danceTab] == &dances))
        ++danceTab;
    Tap(TabTo(*built.collection, &dances));
    EXPECT_TRUE(dances.IsPanelShowing());
    EXPECT_FALSE(built.collection->IsPanelShowing());
    Tap(TabTo(dances, built.collection.Get()));
    EXPECT_TRUE(built.collection->IsPanelShowing());
    EXPECT_FALSE(dances.IsPanelShowing());

    // One step back is enough after four cards shown in turn, so switching tabs replaces the card
    // instead of piling cards up.
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_FALSE(built.collection->IsPanelShowing());
}

TEST(AddedMinigameList, ComesAfterTheGamesOwnAndGoesWithItsHandle) {
    const size_t own = MinigameModules::All().size();
    {
        // An empty module is enough here, since only its place in the list is checked and no scene
        // is opened.
        const MinigameModule module;
        const auto added = MinigameModules::Add(module);
        // The kind is the index in the list: with indexes 0 to own - 1 taken, the added module
        // gets own.
        EXPECT_EQ(static_cast<size_t>(added.kind), own);
        EXPECT_EQ(&MinigameModules::Of(added.kind), &module);
    }
    // Leaving the inner block destroyed the handle, and with it the module's entry.
    EXPECT_EQ(MinigameModules::All().size(), own);
}

}  // namespace
}  // namespace herd
