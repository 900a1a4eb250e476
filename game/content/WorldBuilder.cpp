/*
 * Assembles the world's things as trees of scene objects and returns the component that runs each
 * tree. A play object and the breeding machine share one shape: a hidden outer object on the floor
 * carries the tag, the trigger box and the game component, and under it sit the gift box and a
 * separate object with the visible parts. Creation order matters, because later siblings are drawn
 * over earlier ones; MakePannable therefore has to run before other things are put into its
 * container.
 */
#include "game/content/WorldBuilder.h"

#include <cassert>
#include <tuple>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/BreedingPictures.h"
#include "game/content/MainScene.h"
#include "game/ui/LockedTap.h"
#include "game/ui/PanelBuilder.h"
#include "game/ui/RaycastTarget.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

namespace {

using hk::Color;
using hk::GameObject;
using hk::Vec2;

// The swipe area reaches this far past what either end of the world shows, and covers any screen's height.
constexpr float kSwipeMargin = 2000.0f;
constexpr float kSwipeHeight = 3000.0f;

constexpr Vec2 kMachineBox{560.0f, 470.0f};
constexpr Vec2 kSeat1{-175.0f, 44.0f};
constexpr Vec2 kSeat2{175.0f, 44.0f};
// A seated parent's portrait on a round badge beside the machine's body, on its seat's side, below the
// hint: the child sees who is inside.
constexpr float kSeatBadgeOut = 170.0f;
constexpr float kSeatBadgeHeight = 250.0f;
constexpr Vec2 kSeatBadgeSize{170.0f, 170.0f};
constexpr float kSeatBadgeRim = 10.0f;
const PanelBuilder::Gradient kSeatBadgeRimColors{Color::Rgb(255, 130, 180), Color::Rgb(236, 72, 140)};
const PanelBuilder::Gradient kSeatBadgeColors{Color::Rgb(255, 255, 255), Color::Rgb(255, 228, 242)};
constexpr const char* kSeatBadgeSuffix = "Badge";
constexpr const char* kSeatDiscName = "Disc";
constexpr const char* kSeatPortraitName = "Portrait";
constexpr Vec2 kBreedButtonSpot{0.0f, 100.0f};
constexpr Vec2 kBreedButtonSize{150.0f, 120.0f};
const PanelBuilder::Gradient kBreedButtonColors{Color::Rgb(255, 130, 180), Color::Rgb(236, 72, 140)};
// The hint floats just over the machine, low enough to pass under the home button and the coins whichever
// way the world is swiped: father + mother = egg.
constexpr Vec2 kHintSpot{0.0f, 500.0f};
constexpr Vec2 kHintSize{600.0f, 210.0f};
const PanelBuilder::Gradient kHintColors{Color::Rgb(255, 255, 255), Color::Rgb(255, 228, 242)};
constexpr Vec2 kPortraitSize{170.0f, 170.0f};
// The pictures stand at -195, 0 and 195; being 170 wide they leave gaps of 25, and the signs are
// centred on those gaps at -97.5 and 97.5.
constexpr float kHintColumn = 195.0f;
constexpr float kSignFontSize = 96.0f;
const Color kSignInk = Color::Rgb(236, 72, 140);
constexpr const char* kBreeder1Name = "Breeder1";
constexpr const char* kBreeder2Name = "Breeder2";
constexpr const char* kEggName = "Egg";
constexpr const char* kPlusName = "Plus";
constexpr const char* kEqualsName = "Equals";

hk::SkeletonAnimator& AddSkeleton(GameObject& _o, const WorldLooks::Data& _data) {
    auto& animator = _o.AddComponent<hk::SkeletonAnimator>();
    animator.SetSkeletonData(_data);
    return animator;
}

// Switched off at once, so the builders add their parts to an inactive object; they do not switch
// it on again.
GameObject& Hidden(GameObject& _parent, const std::string& _name) {
    GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    o.SetActive(false);
    return o;
}

// The wrapped present shown until it is tapped open.
GameObject& AddGiftBox(GameObject& _parent, const WorldLooks& _looks) {
    GameObject& box = _parent.GetRuntime().CreateObject(MainScene::kGiftBoxName, &_parent);
    AddSkeleton(box, _looks.giftBox);
    box.AddComponent<hk::Button>();
    // An adult carried onto the wrapped object cannot use it yet: the box answers as locked.
    LockedTap::On(box);
    return box;
}

// The box is raised by half its height so that it stands on the object's position: the machine's
// 560 by 470 box is centred 235 up and reaches from 0 to 470.
void AddTrigger(GameObject& _o, const char* _tag, Vec2 _box) {
    _o.SetTag(_tag);
    _o.AddComponent<hk::TriggerBox>(_box, Vec2{0.0f, _box.y * 0.5f});
}

void BuildHint(GameObject& _machine, BreedingMachine::BreedingHint& _hint) {
    hk::Image& board = PanelBuilder::Shape(_machine, WorldBuilder::kHintName, kHintSpot, kHintSize,
                                           kHintColors, kHintSize.y * 0.3f);
    board.raycastTarget = false;
    GameObject& panel = board.Object();
    _hint.breeder1 = PanelBuilder::Picture(panel, kBreeder1Name, {-kHintColumn, 0.0f}, kPortraitSize, {});
    _hint.breeder2 = PanelBuilder::Picture(panel, kBreeder2Name, {0.0f, 0.0f}, kPortraitSize, {});
    _hint.egg = PanelBuilder::Picture(panel, kEggName, {kHintColumn, 0.0f}, kPortraitSize, {});
    const Vec2 signSize{80.0f, 120.0f};
    // The hint keeps the plus so that it can be reached apart from the board; the equals sign is
    // not kept.
    _hint.plus = PanelBuilder::Label(panel, kPlusName, {-kHintColumn * 0.5f, 0.0f}, signSize, "+",
                                     kSignFontSize, kSignInk, true)
                     .Object();
    PanelBuilder::Label(panel, kEqualsName, {kHintColumn * 0.5f, 0.0f}, signSize, "=", kSignFontSize,
                        kSignInk, true);
    panel.SetActive(false);
    _hint.hintObj = panel;
}

}  // namespace

WorldController& WorldBuilder::MakePannable(GameObject& _container) {
    auto& controller = _container.AddComponent<WorldController>();
    controller.world = _container;
    controller.scrollSpeed = kScrollSpeed;
    // Built first, so it lies behind everything in the world.
    GameObject& area = _container.GetRuntime().CreateObject(kSwipeAreaName, &_container);
    hk::RectTransform& rect = hk::RectTransform::On(area);
    // The view's centre sits at container x = -position, so it ranges over [-leftMax, -rightMax].
    const float left = -static_cast<float>(controller.leftMax) - kSwipeMargin;
    const float right = -static_cast<float>(controller.rightMax) + kSwipeMargin;
    // With a leftMax of 1000 and a rightMax of -3000, say, left is -3000 and right is 5000, so the
    // area is 8000 wide and centred on 1000. It is sized here from the limits the new controller
    // starts with; setting others on the returned controller calls for a new size too.
    rect.SetSizeDelta({right - left, kSwipeHeight});
    area.SetLocalPosition({(left + right) * 0.5f, 0.0f});
    area.AddComponent<RaycastTarget>();
    return controller;
}

InteractableObject& WorldBuilder::BuildPlayObject(GameObject& _floor, const Content::PlayObject& _entry,
                                                  const WorldLooks& _looks) {
    hk::Runtime& rt = _floor.GetRuntime();
    const PlayObjectKind* registered = PlayObjectKinds::Find(_entry.type);
    assert(registered && "the content loader only reads registered kinds");
    // Static because the object keeps a pointer to its kind after this function returns. Where
    // NDEBUG removes the assert, this fallback also keeps the reference below from binding to
    // null.
    static const PlayObjectKind kUnregistered;
    const PlayObjectKind& kind = registered ? *registered : kUnregistered;
    GameObject& o = Hidden(_floor, _entry.name);
    o.SetLocalPosition({_entry.x, 0.0f});
    AddTrigger(o, InteractableObject::kTag, kind.box);
    InteractableObject& obj = kind.add(o);
    obj.kind = &kind;
    obj.interactionTime = _entry.interactionTime;
    obj.giftBox = AddGiftBox(o, _looks);

    GameObject& shown = rt.CreateObject(MainScene::kObjectName, &o);
    obj.interactObj = shown;
    GameObject& anchor = rt.CreateObject(kCreatureAnchorName, &shown);
    anchor.SetLocalPosition(kind.anchor);
    obj.creatureAnchorPoint = anchor;
    // A kind without a look, or one whose look is not found, gets no animator here. The anchor
    // then keeps the fixed spot set above, since pinning needs an animator's bone.
    if (const WorldLooks::Data look = kind.look ? _looks.Look(kind.look) : nullptr) {
        hk::SkeletonAnimator& animator = AddSkeleton(shown, look);
        obj.anims = animator;
        if (kind.anchorBone) InteractableObject::PinToBone(anchor, animator, kind.anchorBone);
    }
    // Runs once the anchor and any animator are in place, and before the front is created, so that
    // parts added under the shown object are drawn beneath the front.
    obj.BuildParts(shown, _looks);
    if (const WorldLooks::Data front = kind.frontLook ? _looks.Look(kind.frontLook) : nullptr) {
        // Last among the object's children, so it is drawn over the rider.
        GameObject& over = rt.CreateObject(kFrontName, &shown);
        AddSkeleton(over, front).raycastTarget = false;
    }
    return obj;
}

BreedingMachine& WorldBuilder::BuildBreedingMachine(GameObject& _floor, const Content& _content,
                                                    const WorldLooks& _looks) {
    hk::Runtime& rt = _floor.GetRuntime();
    GameObject& m = Hidden(_floor, _content.breedingMachine.name);
    m.SetLocalPosition({_content.breedingMachine.x, 0.0f});
    AddTrigger(m, BreedingMachine::kTag, kMachineBox);
    auto& machine = m.AddComponent<BreedingMachine>();
    machine.breedingPairs = BreedingPictures::WithPortraits(_content.breedingPairs);
    machine.giftBox = AddGiftBox(m, _looks);

    GameObject& shown = rt.CreateObject(MainScene::kMachineName, &m);
    machine.machine = shown;
    machine.anims = AddSkeleton(shown, _looks.breedingMachine);
    for (const CreatureData& kind : _content.creatures) {
        // A negative ID would turn into a huge index: for -1 the resize below would ask for 0
        // entries and the write would land outside the vector.
        if (kind.ID < 0) continue;
        // Indexed by ID and grown as needed, so the kinds may come in any order. IDs 0 and 3 alone
        // give four entries, with 1 and 2 left at their default.
        if (machine.portraits.size() <= static_cast<size_t>(kind.ID))
            machine.portraits.resize(static_cast<size_t>(kind.ID) + 1);
        machine.portraits[static_cast<size_t>(kind.ID)] = BreedingPictures::AdultPortrait(kind.ID);
    }
    // The tuples hold pointers to the machine's seats, so the copies made by the loop still write
    // into the machine itself.
    for (auto [seat, name, spot] : {std::tuple{&machine.creature1, kSeat1Name, kSeat1},
                                    std::tuple{&machine.creature2, kSeat2Name, kSeat2}}) {
        GameObject& location = rt.CreateObject(name, &shown);
        location.SetLocalPosition(spot);
        seat->location = location;
        // The sign of the seat's x picks the side: -175 gives -345 and 175 gives 345.
        const Vec2 at{spot.x + (spot.x < 0.0f ? -kSeatBadgeOut : kSeatBadgeOut), kSeatBadgeHeight};
        hk::Image& rim = PanelBuilder::Shape(shown, std::string(name) + kSeatBadgeSuffix, at, kSeatBadgeSize,
                                             kSeatBadgeRimColors, kSeatBadgeSize.x * 0.5f);
        rim.raycastTarget = false;
        // Taking the rim of 10 off both sides leaves 150 by 150, and a corner radius of half that,
        // 75, makes the disc round.
        const Vec2 inner = kSeatBadgeSize - Vec2{2.0f * kSeatBadgeRim, 2.0f * kSeatBadgeRim};
        PanelBuilder::Shape(rim.Object(), kSeatDiscName, {}, inner, kSeatBadgeColors, inner.x * 0.5f)
            .raycastTarget = false;
        hk::Image& picture = PanelBuilder::Picture(rim.Object(), kSeatPortraitName, {}, inner, {});
        // Disc and portrait are children of the rim, so switching the badge on or off covers all
        // three.
        rim.Object().SetActive(false);
        seat->badge = rim.Object();
        seat->picture = picture;
    }
    machine.breedButton =
        PanelBuilder::PictureButton(shown, kBreedButtonName, kBreedButtonSpot, kBreedButtonSize,
                                    kBreedButtonColors, BreedingPictures::kBreedHeart);
    // Built last under the shown object, so it is drawn over the badges and the button where they
    // meet.
    BuildHint(shown, machine.hint);
    return machine;
}

}  // namespace herd
