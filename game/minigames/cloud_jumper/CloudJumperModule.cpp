/*
 * Describes Cloud Jumper to the rest of the game as one MinigameModule record of names, keys and
 * callbacks. Levels travel through it as a std::any, from readContent to buildScene, while join
 * and the menu builders leave the finished objects in GameManager and MenuManager. The menu
 * callbacks depend on order: dressMenus needs the result menu that buildOverMenus makes.
 */
#include "game/minigames/cloud_jumper/CloudJumperModule.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/PictureLibrary.h"
#include "game/core/GameData.h"
#include "game/core/PicturePainting.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperLayout.h"
#include "game/minigames/cloud_jumper/CloudJumperLevels.h"
#include "game/minigames/cloud_jumper/CloudJumperPlayer.h"
#include "game/minigames/cloud_jumper/CloudJumperSaved.h"
#include "game/minigames/cloud_jumper/CloudJumperScene.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/services/GameSounds.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/PopupPictures.h"

namespace herd {

namespace {

using Levels = std::vector<CloudJumper::Level>;

// Four slow, airy bars in F major over held chords: F, C, B flat, C.
hk::ClipPtr Theme() {
    using hk::Wave;
    constexpr float kBeat = 0.55f;
    // Sixteen beats of 0.55 seconds make 8.8 seconds. Melody, bass and chords each add up to
    // sixteen beats, so a changed note length must be made up within its own line.
    hk::Synth s("cloudJumpTheme", 16 * kBeat, true);
    s.Sequence("A5 C6 A5 F5  G5:2 E5:2  F5 A5 C6 D6  C6:4", 0.0f, kBeat, Wave::Sine, GameSounds::kSoft, 0.3f);
    s.Sequence("F2:4 C3:4 Bb2:4 C3:4", 0.0f, kBeat, Wave::Sine, GameSounds::kPad, 0.25f);
    // The B flat and C chords are written with F and E at the bottom, so the voices move only a
    // step or two between bars.
    const std::array<std::vector<std::string_view>, 4> chords{
        {{"F3", "A3", "C4"}, {"E3", "G3", "C4"}, {"F3", "Bb3", "D4"}, {"E3", "G3", "C4"}}};
    // A bar is four beats, so the third one, with index 2, starts at 4.4 seconds.
    for (size_t bar = 0; bar < chords.size(); ++bar)
        s.Chord(chords[bar], bar * 4 * kBeat, 4 * kBeat, Wave::Triangle, GameSounds::kPad, 0.08f);
    return s.Build();
}

MinigameModule Make() {
    MinigameModule m;
    m.name = CloudJumperModule::kName;
    m.contentField = CloudJumperLevels::kField;
    m.readContent = [](const ContentField& _field, const Content& _content) {
        // The std::any holds exactly the vector type that buildScene casts back to. If Read
        // returns another type, Levels must change with it, or the cast throws std::bad_any_cast.
        return std::any(CloudJumperLevels::Read(_field, _content));
    };
    m.savedKeys = {CloudJumperSaved::kUnlocked, CloudJumperSaved::kLevel, CloudJumperSaved::kHighScore,
                   CloudJumperSaved::kGentle};
    m.registerPictures = [](hk::PictureLibrary& _pictures) {
        _pictures.Register(CloudJumperModule::kSelectPicture, PopupPictures::kSize,
                           [](hk::DrawList& _list, hk::Vec2 _s) {
                               PicturePainting::JumpCloud(_list, {0.0f, 0.0f, _s.x, _s.y});
                           });
    };
    m.theme = [] {
        // The tune is synthesised on the first call only; later calls share the same clip.
        static const hk::ClipPtr made = Theme();
        return made;
    };
    m.buildScene = [](hk::GameObject& _holder, const std::any& _levels,
                      MinigameModule::Skeleton _adult) -> Minigame& {
        return CloudJumperScene::Build(_holder, CloudJumperModule::kName,
                                       std::any_cast<const Levels&>(_levels), _adult);
    };
    m.join = [](GameManager& _game, Minigame& _minigame) {
        // The cast is unchecked, so this must be given the minigame that this module's own
        // buildScene returned.
        _game.cloudJumper = static_cast<CloudJumper&>(_minigame);
    };
    m.buildPlayMenus = [](hk::GameObject& _canvas, MenuManager& _menus) {
        // The menu is added first, because the layout writes into it and needs its panel.
        _menus.cloudJumpMenu = MenuFactory::AddMenu<MenuCloudJump>(_canvas, "CloudJump");
        CloudJumperLayout::Build(*_menus.cloudJumpMenu);
    };
    m.buildOverMenus = [](hk::GameObject& _canvas, MenuManager& _menus) {
        _menus.cloudJumpEndMenu = MenuFactory::AddMenu<MenuCloudJumpEnd>(_canvas, "CloudJumpEnd");
        CloudJumperLayout::BuildEnd(*_menus.cloudJumpEndMenu);
    };
    m.dressMenus = [](MenuManager& _menus, MinigameModule::Skeleton _adult) {
        CloudJumperLayout::AddEndCreature(*_menus.cloudJumpEndMenu, _adult);
    };
    m.selectPicture = CloudJumperModule::kSelectPicture;
    m.selectColors = MenuStyle::kBlueButton;
    // Asked anew on every call: the record is built once, so a stored bool would miss a later
    // unlock.
    m.unlocked = [] { return GameData::CloudJumperUnlocked(); };
    m.open = [](MenuManager& _menus) { _menus.DisplayCloudJumpMinigame(); };
    // The level number is ignored, since WinLevel goes by what is on screen.
    m.playToWin = [](MinigameFinger& _finger, int /*_level*/) {
        return CloudJumperPlayer::WinLevel(_finger);
    };
    return m;
}

}  // namespace

// Built on first use and kept for the rest of the program, so callers may hold on to the
// reference.
const MinigameModule& CloudJumperModule::Get() {
    static const MinigameModule module = Make();
    return module;
}

// The menu manager's names for Cloud Jumper's menus.
void MenuManager::DisplayCloudJumpMinigame() {
    DisplayMiniGame(GameManager::MiniGames::CloudJumper, cloudJumpMenu.Get());
}

void MenuManager::DisplayCloudJumpEnd() { DisplayMiniGameEnd(cloudJumpEndMenu.Get()); }

}  // namespace herd
