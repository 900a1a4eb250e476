/*
 * Assembles the minigame's object tree and hands the CloudJumper component references to the parts
 * it drives. Build makes the root, the scrolling space and the creature at once, while the rows
 * are only described: BuildLayer goes into the game as a template and, when run, fills a
 * CloudLayer's five slots through BuildCloud. Clouds, their looks, coins and gifts all start
 * hidden, so a row shows nothing until its slots are filled from level data.
 */
#include "game/minigames/cloud_jumper/CloudJumperScene.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerBox.h"
#include "game/creatures/Creature.h"
#include "game/creatures/PickupPictures.h"
#include "game/minigames/cloud_jumper/Cloud.h"
#include "game/minigames/cloud_jumper/CloudJumperPictures.h"
#include "game/minigames/cloud_jumper/CloudLayer.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::GameObject;
using hk::Vec2;
using Pictures = CloudJumperPictures;

// The cloud is drawn a little below its row's line, so the creature's feet sink into the fluff.
constexpr Vec2 kLookAt{0.0f, -40.0f};
// Coin and gift positions are measured from the cloud object's centre, which lies on the row's
// line, not from the picture that kLookAt lowers.
constexpr Vec2 kCoinAt{0.0f, 95.0f};
constexpr Vec2 kCoinSize{96.0f, 96.0f};
constexpr Vec2 kGiftAt{0.0f, 100.0f};
// Where the three falling puffs sit on a damaged or broken cloud.
constexpr std::array<Vec2, Cloud::kPieces> kPieceAt{Vec2{-80.0f, 5.0f}, Vec2{0.0f, 25.0f}, Vec2{80.0f, 5.0f}};
// The puffs wear their cloud's colour.
constexpr hk::Color kDamagedTint = hk::Color::Rgb(236, 232, 246);
constexpr hk::Color kBrokenTint = hk::Color::Rgb(196, 194, 216);
constexpr float kCreatureScale = Creature::kSkeletonScale * 0.8f;
constexpr const char* kSkin = "C1";
// The climb is lifted so that the creature stands above the jump buttons in the bottom corners; a row
// still drops below the screen two landings after the creature left it.
constexpr float kPlayAreaLift = 140.0f;

// Hands the same object back, so a part can be created, hidden and stored in one expression.
GameObject& Hidden(GameObject& _o) {
    _o.SetActive(false);
    return _o;
}

// A falling piece: the body sits on the look's centre, so putting it back is moving it to zero.
hk::Rigidbody& Piece(GameObject& _look, size_t _i, hk::Color _tint) {
    // The puff is a child that carries the offset, which leaves the piece itself at zero. Moving
    // kPieceAt onto the piece would make all three puffs land on the centre when they are put
    // back.
    GameObject& piece = _look.GetRuntime().CreateObject("Piece" + std::to_string(_i), &_look);
    PanelBuilder::Picture(piece, "Puff", kPieceAt[_i], Pictures::kPuffSize, Pictures::kPuff).color = _tint;
    auto& body = piece.AddComponent<hk::Rigidbody>();
    // A piece must hang still on its cloud until it is told to fall.
    body.SetUseGravity(false);
    return body;
}

// Builds one cloud of a row with everything it can ever show, so filling the row again only has to
// switch parts on and off.
void BuildCloud(GameObject& _layer, int _column, CloudLayer::Clouds& _slot) {
    hk::Runtime& rt = _layer.GetRuntime();
    GameObject& o = Hidden(rt.CreateObject(CloudJumperScene::kCloudName + std::to_string(_column), &_layer));
    // Column 2 is the middle one, so the five columns run from -2 to +2 column widths. Another
    // number of columns would need another middle here.
    o.SetLocalPosition({static_cast<float>(_column - 2) * CloudJumper::kColumnWidth, 0.0f});
    o.AddComponent<hk::TriggerBox>(CloudJumperScene::kCloudBox);
    Cloud& cloud = o.AddComponent<Cloud>();
    // The order must follow Cloud::Type, whose values index cloudSprites just below. With two
    // looks swapped, the falling puffs would hang from the wrong picture.
    const std::array<const char*, 4> looks{Pictures::kSolid, Pictures::kDamaged, Pictures::kBroken,
                                           Pictures::kThin};
    for (size_t t = 0; t < looks.size(); ++t)
        cloud.cloudSprites[t] =
            Hidden(PanelBuilder::Picture(o, looks[t], kLookAt, Pictures::kCloudSize, looks[t]).Object());
    // The pieces are children of their own look, so they appear and vanish with it, and the solid
    // and thin looks have none.
    for (size_t i = 0; i < Cloud::kPieces; ++i) {
        cloud.damagedParts[i] =
            Piece(*cloud.cloudSprites[static_cast<size_t>(Cloud::Type::Damaged)], i, kDamagedTint);
        cloud.brokenParts[i] =
            Piece(*cloud.cloudSprites[static_cast<size_t>(Cloud::Type::Broken)], i, kBrokenTint);
    }
    cloud.coin = Hidden(PanelBuilder::Picture(o, "Coin", kCoinAt, kCoinSize, PickupPictures::kCoin).Object());
    cloud.gift =
        Hidden(PanelBuilder::Picture(o, "Gift", kGiftAt, Pictures::kGiftSize, Pictures::kGift).Object());
    _slot.cloud = cloud;
}

// Slot c always holds column c, the left-to-right order that CloudLayer's outer lanes depend on.
void BuildLayer(GameObject& _o) {
    _o.AddComponent<hk::TriggerBox>(CloudJumperScene::kLayerBox);
    CloudLayer& layer = _o.AddComponent<CloudLayer>();
    for (int c = 0; c < CJLevelData::kColumns; ++c) BuildCloud(_o, c, layer.slots[static_cast<size_t>(c)]);
}

}  // namespace

// Returns the game still hidden; the caller shows the root when a run is to be played. The levels
// are taken over by the game, and the skeleton data may be null.
CloudJumper& CloudJumperScene::Build(GameObject& _parent, const char* _name,
                                     std::vector<CloudJumper::Level> _levels,
                                     std::shared_ptr<const hk::SkeletonData> _creature) {
    hk::Runtime& rt = _parent.GetRuntime();
    Pictures::Register(rt.Pictures());
    GameObject& root = Hidden(rt.CreateObject(_name, &_parent));
    root.SetLocalPosition({0.0f, kPlayAreaLift});
    CloudJumper& game = root.AddComponent<CloudJumper>();
    game.levelsData = std::move(_levels);
    game.layerTemplate = {"Cloud Layer", BuildLayer};

    // Rows and creature share this parent, so moving it scrolls them together and leaves their
    // positions relative to each other unchanged.
    GameObject& moveSpace = rt.CreateObject(kMoveSpaceName, &root);
    game.moveSpace = moveSpace;
    game.layerParent = rt.CreateObject(kLayersName, &moveSpace);

    GameObject& creature = rt.CreateObject(kCreatureName, &moveSpace);
    creature.SetLocalPosition({0.0f, CloudJumper::kStartY});
    creature.AddComponent<hk::TriggerBox>(kCreatureBox);
    auto& body = creature.AddComponent<hk::Rigidbody>();
    // With gravity on, the creature would drop from its starting height without a jump or a fall
    // to cause it.
    body.SetUseGravity(false);
    game.creature = creature;
    game.creatureRB = body;
    // Without skeleton data the creature keeps its body and contact box, and creatureAnim stays
    // unset.
    if (_creature) {
        GameObject& skeleton = rt.CreateObject(kSkeletonName, &creature);
        skeleton.SetLocalScale({kCreatureScale, kCreatureScale});
        auto& animator = skeleton.AddComponent<hk::SkeletonAnimator>();
        animator.SetSkeletonData(std::move(_creature));
        animator.SetSkin(kSkin);
        // The creature is only a picture to the touch system and must not catch presses.
        animator.raycastTarget = false;
        game.creatureAnim = animator;
    }
    return game;
}

}  // namespace herd
