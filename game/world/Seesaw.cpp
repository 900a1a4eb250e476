/*
 * Sets up two seats for SeatingRide and supplies what happens around them. OnSeated tips the board
 * for the first seat, and OnFull starts PlaySeesaw, which rocks for the ride's length and then
 * empties the seats through ClearCreatures. Update reads the same seats and ride_ to place the
 * friend bubble, so the bubble needs no call when riders come or go.
 */
#include "game/world/Seesaw.h"

#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/creatures/AdultCreature.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

PlayObjectKind Seesaw::Kind() {
    PlayObjectKind kind;
    kind.name = "Seesaw";
    kind.look = kLook;
    kind.box = {760.0f, 360.0f};
    kind.anchorBone = kSeat1Bone;
    kind.add = &PlayObjectKind::Add<Seesaw>;
    return kind;
}

namespace {
// How far and how often the friend bubble bobs.
constexpr float kBobHeight = 14.0f;
constexpr float kBobsPerSecond = 0.8f;
constexpr float kFriendPictureShare = 0.72f;
constexpr float kFriendPictureAlpha = 0.75f;
}  // namespace

void Seesaw::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& /*_looks*/) {
    hk::GameObject& seat2 = _shown.GetRuntime().CreateObject(kSeat2Name, &_shown);
    if (anims) PinToBone(seat2, *anims, kSeat2Bone);
    // The order matters: the first entry is filled first and is the one OnSeated answers to. It
    // uses the object's own anchor, which Kind puts on kSeat1Bone.
    seats = {{creatureAnchorPoint, AdultCreature::SkeletonDirection::left, {}},
             {seat2, AdultCreature::SkeletonDirection::right, {}}};

    // A round thought bubble with a friend in it, its two small puffs trailing down to the empty seat.
    hk::GameObject& wish = _shown.GetRuntime().CreateObject(kFriendWishName, &_shown);
    wish.SetActive(false);
    // The bubble's shapes take no touches, so it does not block a tap or drag on what lies beneath
    // it.
    for (const auto& [at, size] :
         {std::pair{hk::Vec2{-20.0f, -150.0f}, 34.0f}, {hk::Vec2{-5.0f, -118.0f}, 50.0f}})
        PanelBuilder::Shape(wish, "Puff", at, {size, size}, MenuStyle::kBubble, size * 0.5f).raycastTarget =
            false;
    PanelBuilder::Shape(wish, "Bubble", {}, kFriendWishSize, MenuStyle::kBubble, kFriendWishSize.x * 0.5f)
        .raycastTarget = false;
    const hk::Vec2 picture = kFriendWishSize * kFriendPictureShare;
    PanelBuilder::Picture(wish, "Friend", {}, picture,
                          CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C1))
        .color.a = kFriendPictureAlpha;
    friendWish = wish;
}

void Seesaw::Update() {
    if (!friendWish) return;
    const Seat* empty = Riders() == 1 && !ride_ ? FreeSeat() : nullptr;
    const bool shown = empty && empty->anchor;
    if (friendWish->ActiveSelf() != shown) friendWish->SetActive(shown);
    if (!shown) return;
    // Unscaled time keeps the bubble bobbing whatever the game's time scale: 0.8 bobs a second is
    // one every 1.25 seconds, 14 units to either side of its place.
    const float bob =
        kBobHeight *
        static_cast<float>(std::sin(GetTime().unscaledTime * kBobsPerSecond * 2.0 * std::numbers::pi));
    // The seat follows a bone and need not share the bubble's parent, so its world position is
    // brought into that parent's space each frame.
    const hk::GameObject* parent = friendWish->Parent();
    const hk::Vec2 seat = parent ? parent->InverseTransformPoint(empty->anchor->WorldPosition())
                                 : empty->anchor->LocalPosition();
    friendWish->SetLocalPosition(seat + kFriendWishAbove + hk::Vec2{0.0f, bob});
}

// Hiding the world stops the rocking; the riders are still seated when it comes back.
void Seesaw::OnEnable() {
    SeatingRide::OnEnable();
    // The base restarts only the wait of a part-filled ride, so a full one is started here, again
    // for the whole interactionTime. Without this its riders would stay seated with nothing to end
    // the ride.
    if (Riders() == static_cast<int>(seats.size()) && !ride_) StartSeesaw();
}

void Seesaw::OnSeated(size_t _index) {
    if (_index == 0) SetAnimationState(kStart, false, 1.0f);
}

void Seesaw::StartSeesaw() { ride_ = StartRoutine(PlaySeesaw()); }

hk::Routine Seesaw::PlaySeesaw() {
    SetAnimationState(kRide, true, 1.0f);
    for (int c = 0; c < interactionTime; ++c) co_await hk::Wait::Seconds(1.0);
    SetAnimationState(kRide, false, 0.0f);
    ClearCreatures();
}

}  // namespace herd
