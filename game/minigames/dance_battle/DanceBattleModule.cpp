/*
 * Fills in the MinigameModule through which the rest of the game reaches the Dance Battle. Make
 * sets plain values such as names and saved keys, and callbacks that read the content, paint the
 * select picture, build the scene and menus and open the level select. The levels travel between
 * two of these callbacks inside a std::any: readContent packs them and buildScene unpacks them.
 * The join callback then hands the built battle to the GameManager and listens for the creature
 * that unlocks it. The module is made once, on the first Get, and the MenuManager's Display
 * methods for these menus stand at the end.
 */
#include "game/minigames/dance_battle/DanceBattleModule.h"

#include <array>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/PictureLibrary.h"
#include "game/core/GameData.h"
#include "game/core/PicturePainting.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/DanceBattleCollections.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "game/minigames/dance_battle/DanceBattleLevels.h"
#include "game/minigames/dance_battle/DanceBattlePanels.h"
#include "game/minigames/dance_battle/DanceBattlePlayer.h"
#include "game/minigames/dance_battle/DanceBattleSaved.h"
#include "game/minigames/dance_battle/DanceBattleStage.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameSounds.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/PopupPictures.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using P = PicturePainting;
using Levels = std::vector<DanceBattle::Level>;

const Color kWhite = Color::Rgb(255, 255, 255);

// The four direction pads of the dance floor, each its own colour.
void PaintPads(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y, r = 0.17f * w;
    struct Pad {
        Vec2 centre;
        float turn;  // degrees, the arrow pointing up when 0
        Color top, bottom;
    };
    // Clockwise from the top, each a quarter turn on from the last, so every arrow points away
    // from the middle. This is not the order of PadType, and nothing here is looked up by it.
    const std::array<Pad, 4> pads{
        Pad{{0.5f * w, 0.2f * h}, 0.0f, Color::Rgb(255, 110, 160), Color::Rgb(226, 60, 120)},
        Pad{{0.8f * w, 0.5f * h}, 90.0f, Color::Rgb(120, 200, 255), Color::Rgb(50, 140, 230)},
        Pad{{0.5f * w, 0.8f * h}, 180.0f, Color::Rgb(140, 230, 100), Color::Rgb(60, 180, 70)},
        Pad{{0.2f * w, 0.5f * h}, 270.0f, Color::Rgb(255, 210, 80), Color::Rgb(240, 160, 30)}};
    for (const Pad& pad : pads) {
        P::OutlinedCircle(_list, pad.centre, r, 0.03f * w, P::kInk, pad.top, pad.bottom);
        const hk::Affine turn = hk::Affine::Make(pad.centre, pad.turn, {1, 1});
        // The tip and the two back corners, measured from the pad's centre before turning. The
        // farthest are the back corners, at about 0.65 of the radius, so the arrow stays inside
        // its circle at any turn.
        const std::array<Vec2, 3> arrow{turn.Apply({0.0f, -0.6f * r}), turn.Apply({0.55f * r, 0.35f * r}),
                                        turn.Apply({-0.55f * r, 0.35f * r})};
        _list.AddPolygon(arrow, kWhite);
    }
}

// Four quick bars in G major with a kick on every beat and a hat between.
hk::ClipPtr Theme() {
    using hk::Wave;
    constexpr float kEighth = 0.2f;
    // 32 eighths of 0.2 seconds make 6.4 seconds. The melody and the bass must each add up to 32
    // as well, counting "B5:2" as two, or one would end before the other.
    hk::Synth s("danceBattleTheme", 32 * kEighth, true);
    s.Sequence("G5 G5 B5 D6 B5:2 G5:2  A5 A5 C6 E6 D6:2 B5:2  G5 B5 D6 B5 C6 B5 A5 G5  A5:2 B5:2 G5:4", 0.0f,
               kEighth, Wave::Square, GameSounds::kPluck, 0.12f);
    s.Sequence(
        "G2 G3 G2 G3 G2 G3 G2 G3  A2 A3 A2 A3 A2 A3 A2 A3  G2 G3 G2 G3 C3 C4 C3 C4  D3 D4 D3 D4 G2 G3 G2 G3",
        0.0f, kEighth, Wave::Triangle, GameSounds::kPluck, 0.3f);
    for (int i = 0; i < 32; ++i) {
        // Even eighths are the beats, 0.4 seconds apart; odd ones fall halfway between them.
        if (i % 2 == 0)
            s.Tone(150.0f, i * kEighth, 0.12f, Wave::Sine, {0.001f, 0.05f, 0.3f, 0.05f}, 0.5f, 50.0f);
        else
            s.Noise(i * kEighth, 0.03f, GameSounds::kBlip, 0.12f, 0.0f, static_cast<uint32_t>(i + 31));
    }
    return s.Build();
}

// A finger that is not set is passed over, so opening the battle does not depend on the tutorial
// having one.
void HideFinger(const hk::Ref<hk::GameObject>& _finger) {
    if (_finger) _finger->SetActive(false);
}

MinigameModule Make() {
    MinigameModule m;
    m.name = DanceBattleModule::kName;
    m.contentField = DanceBattleLevels::kKey;
    // The std::any must hold exactly the Levels type that buildScene asks for; with another type
    // the std::any_cast there throws std::bad_any_cast.
    m.readContent = [](const ContentField& _field, const Content& /*_content*/) {
        return std::any(DanceBattleLevels::Read(_field));
    };
    m.savedKeys = {DanceBattleSaved::kUnlocked, DanceBattleSaved::kLevelsComplete, DanceBattleSaved::kStars};
    m.registerPictures = [](hk::PictureLibrary& _pictures) {
        _pictures.Register(DanceBattleModule::kSelectPicture, PopupPictures::kSize, PaintPads);
    };
    // The tune is synthesised on the first call and kept in a static, so later calls return the
    // same clip without building it again.
    m.theme = [] {
        static const hk::ClipPtr made = Theme();
        return made;
    };
    m.buildScene = [](hk::GameObject& _holder, const std::any& _levels,
                      MinigameModule::Skeleton _adult) -> Minigame& {
        return DanceBattleStage::Build(_holder, DanceBattleModule::kName,
                                       std::any_cast<const Levels&>(_levels), _adult);
    };
    m.join = [](GameManager& _game, Minigame& _minigame) {
        // The cast is unchecked, so join may only be given the minigame that this module's
        // buildScene returned.
        DanceBattle& battle = static_cast<DanceBattle&>(_minigame);
        _game.danceBattle = battle;
        // Each creature that grows up is reported here, and those of other kinds are ignored. The
        // subscription is stored in the battle, so the listening ends together with it; dropping
        // the returned value would lose that tie.
        battle.unlockHeard = _game.grewUp.Add([](int _id) {
            if (_id != DanceBattleModule::kUnlockingCreature) return;
            GameData::SetDanceBattleUnlocked(true);
            AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kDanceBattleUnlocked);
        });
    };
    m.buildPlayMenus = [](hk::GameObject& _canvas, MenuManager& _menus) {
        // The menu is stored in the MenuManager first, because the next line reaches it through
        // that reference to lay out its panel. The over menus below follow the same order.
        _menus.danceBattleMenu = MenuFactory::AddMenu<MenuDanceBattle>(_canvas, "DanceBattle");
        DanceBattlePanels::BuildPlay(*_menus.danceBattleMenu);
    };
    m.buildOverMenus = [](hk::GameObject& _canvas, MenuManager& _menus) {
        _menus.danceBattleSelectMenu =
            MenuFactory::AddMenu<MenuDanceBattleSelect>(_canvas, "DanceBattleSelect");
        DanceBattlePanels::BuildSelect(*_menus.danceBattleSelectMenu);
        _menus.danceBattleEndMenu = MenuFactory::AddMenu<MenuDanceBattleEnd>(_canvas, "DanceBattleEnd");
        DanceBattlePanels::BuildResult(*_menus.danceBattleEndMenu);
    };
    m.collectionTabs = {DanceBattleCollections::kDanceTab, DanceBattleCollections::kFormationTab};
    m.buildCollections = DanceBattleCollections::Build;
    m.selectPicture = DanceBattleModule::kSelectPicture;
    m.selectColors = MenuStyle::kPinkButton;
    m.unlocked = [] { return GameData::DanceBattleUnlocked(); };
    m.open = [](MenuManager& _menus) {
        _menus.DisplayDanceBattleSelect();
        // Whoever opens the battle has found the way, so the fingers pointing at the minigame
        // button and at this entry are put away.
        TutorialManager& tutorial = TutorialManager::Instance();
        HideFinger(tutorial.minigameSelectButtonTapFinger);
        HideFinger(tutorial.danceBattleTapFinger);
    };
    m.playToWin = DanceBattlePlayer::Win;
    m.leave = DanceBattlePlayer::Leave;
    return m;
}

}  // namespace

// The static local is initialised once, even if several threads call at the same time, and callers
// may keep the reference for the rest of the program.
const MinigameModule& DanceBattleModule::Get() {
    static const MinigameModule module = Make();
    return module;
}

// The menu manager's names for the Dance Battle's menus.
void MenuManager::DisplayDanceBattleSelect() {
    PopMenu(true);
    OverlayMenu(danceBattleSelectMenu.Get());
}

void MenuManager::DisplayDanceBattleMinigame() {
    DisplayMiniGame(GameManager::MiniGames::DanceBattle, danceBattleMenu.Get());
}

void MenuManager::DisplayDanceBattleEnd() { DisplayMiniGameEnd(danceBattleEndMenu.Get()); }

}  // namespace herd
