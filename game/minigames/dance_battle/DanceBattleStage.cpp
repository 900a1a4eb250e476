/*
 * Assembles the whole stage in code and hands back the DanceBattle component that runs on it.
 * Build makes a hidden root, lays down the backdrop, then adds the battle and fills its fields
 * with the stands, the dancer's recipe, the sounds, the pads and the picture names for each look.
 * The helpers above it place one pad or one stand each. Only the pads are set to take touches,
 * while the sky, floor and dancers are set to let them through.
 */
#include "game/minigames/dance_battle/DanceBattleStage.h"

#include <array>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/dance_battle/DanceBattlePictures.h"
#include "game/minigames/dance_battle/DanceBattleSounds.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using PadType = DanceBattle::PadType;
using PadLook = DanceBattlePictures::PadLook;

constexpr PanelBuilder::Gradient kNight{Color::Rgb(58, 34, 110), Color::Rgb(176, 84, 168)};
constexpr PanelBuilder::Gradient kFloor{Color::Rgb(120, 64, 160), Color::Rgb(72, 36, 112)};
constexpr Vec2 kFloorCentre{0.0f, -400.0f};
constexpr Vec2 kFloorSize{4000.0f, 360.0f};
// Where the dancers' feet are, and how much bigger than in the world they dance.
constexpr float kStandX = 620.0f;
constexpr float kStandY = -300.0f;
constexpr float kStandScale = 1.8f;
// The pads' cross, its middle between the dancers.
constexpr Vec2 kPadsCentre{0.0f, -60.0f};
// Must stay above the pads' width of 240: at 250 the up pad spans x -120 to 120 and the left pad
// -370 to -130, which leaves a gap of 10.
constexpr float kPadsApart = 250.0f;

std::string PadName(PadType _type) {
    // Looked up by PadType's value, so the names have to stand in the enum's order.
    constexpr std::array<const char*, DanceBattle::kPadCount> names{"UpPad", "DownPad", "LeftPad",
                                                                    "RightPad"};
    return names[static_cast<size_t>(_type)];
}

// Measured from the cross's middle with y upwards: the left pad's {-250, 0} added to kPadsCentre
// puts it at {-250, -60}.
Vec2 PadOffset(PadType _type) {
    switch (_type) {
        case PadType::Up:
            return {0.0f, kPadsApart};
        case PadType::Down:
            return {0.0f, -kPadsApart};
        case PadType::Left:
            return {-kPadsApart, 0.0f};
        case PadType::Right:
            return {kPadsApart, 0.0f};
    }
    // Reached only by a value outside the four directions, which would land in the middle of the
    // cross.
    return {};
}

hk::Ref<hk::Button> AddPad(hk::GameObject& _stage, PadType _type) {
    hk::Image& face = PanelBuilder::Picture(_stage, PadName(_type), kPadsCentre + PadOffset(_type),
                                            DanceBattlePictures::kPadSize,
                                            DanceBattlePictures::PadPicture(PadLook::Unlit, _type));
    // The button sits on the same object as this picture, which has to catch the touches for it.
    face.raycastTarget = true;
    return face.Object().AddComponent<hk::Button>();
}

// The spot and the stand are siblings at the same point, so the stand's scale and mirroring leave
// the spot alone. The sign of _x decides the facing: 620 gives a scale of {-1.8, 1.8}, -620 gives
// {1.8, 1.8}.
hk::Ref<hk::GameObject> AddStand(hk::GameObject& _stage, const char* _name, float _x, const char* _spot) {
    PanelBuilder::Picture(_stage, std::string(_name) + "Spot", {_x, kStandY}, DanceBattlePictures::kSpotSize,
                          _spot);
    hk::GameObject& stand = PanelBuilder::Area(_stage, _name, {_x, kStandY}, {10.0f, 10.0f});
    // The rival stands on the right, turned round to face the player.
    stand.SetLocalScale({_x > 0.0f ? -kStandScale : kStandScale, kStandScale});
    return stand;
}

}  // namespace

DanceBattle& DanceBattleStage::Build(hk::GameObject& _parent, const char* _name,
                                     std::vector<DanceBattle::Level> _levels,
                                     std::shared_ptr<const hk::SkeletonData> _dancer) {
    hk::Runtime& rt = _parent.GetRuntime();
    // Registered before any pad or spot asks for its picture by name.
    DanceBattlePictures::Register(rt.Pictures());
    hk::GameObject& root = rt.CreateObject(_name, &_parent);
    // Hidden before anything is added, so the stage is not seen half built; whoever starts a
    // battle has to activate it.
    root.SetActive(false);
    root.AddComponent<hk::Canvas>().SetSortOrder(kCanvasOrder);

    hk::Image& sky = PanelBuilder::Fill(root, "Night").AddComponent<hk::Image>();
    sky.color = kNight.top;
    sky.bottomColor = kNight.bottom;
    sky.raycastTarget = false;
    PanelBuilder::Shape(root, "DanceFloor", kFloorCentre, kFloorSize, kFloor, 0.0f).raycastTarget = false;

    DanceBattle& battle = root.AddComponent<DanceBattle>();
    battle.game = root;
    battle.levels = std::move(_levels);
    battle.playerStandPos = AddStand(root, kPlayerStandName, -kStandX, DanceBattlePictures::kPlayerSpot);
    battle.aiStandPos = AddStand(root, kRivalStandName, kStandX, DanceBattlePictures::kRivalSpot);
    // A recipe rather than a dancer: run on an object, it gives that object an animator of its
    // own. The lambda holds its own share of the skeleton data, which therefore outlives this
    // call.
    battle.character = {kDancerName, [_dancer](hk::GameObject& _o) {
                            auto& animator = _o.AddComponent<hk::SkeletonAnimator>();
                            animator.SetSkeletonData(_dancer);
                            // A dancer must not catch touches meant for the pads.
                            animator.raycastTarget = false;
                        }};

    battle.padAudio = root.AddComponent<hk::AudioPlayer>();
    battle.padNotes = DanceBattleSounds::PadNotes();
    battle.oopsSound = DanceBattleSounds::Oops();
    battle.upPad = AddPad(root, PadType::Up);
    battle.downPad = AddPad(root, PadType::Down);
    battle.leftPad = AddPad(root, PadType::Left);
    battle.rightPad = AddPad(root, PadType::Right);
    const auto picture = [](PadLook _look, PadType _type) {
        return DanceBattlePictures::PadPicture(_look, _type);
    };
    // These are names, not images, so changing a pad's look later means no more than giving it
    // another name. Each direction has its own field here, and a name put in the wrong one would
    // show an arrow that disagrees with its pad.
    battle.disabledUp = picture(PadLook::Unlit, PadType::Up);
    battle.disabledDown = picture(PadLook::Unlit, PadType::Down);
    battle.disabledLeft = picture(PadLook::Unlit, PadType::Left);
    battle.disabledRight = picture(PadLook::Unlit, PadType::Right);
    battle.aiUp = picture(PadLook::Rival, PadType::Up);
    battle.aiDown = picture(PadLook::Rival, PadType::Down);
    battle.aiLeft = picture(PadLook::Rival, PadType::Left);
    battle.aiRight = picture(PadLook::Rival, PadType::Right);
    battle.playerUp = picture(PadLook::Player, PadType::Up);
    battle.playerDown = picture(PadLook::Player, PadType::Down);
    battle.playerLeft = picture(PadLook::Player, PadType::Left);
    battle.playerRight = picture(PadLook::Player, PadType::Right);
    // The wrong looks are kept in an array by PadType's value instead, so the order of this loop
    // does not matter.
    for (PadType type : {PadType::Up, PadType::Down, PadType::Left, PadType::Right})
        battle.wrongPictures[static_cast<size_t>(type)] = picture(PadLook::Wrong, type);
    return battle;
}

}  // namespace herd
