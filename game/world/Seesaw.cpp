#include "game/world/Seesaw.h"

#include "engine/core/Runtime.h"
#include "game/creatures/AdultCreature.h"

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

void Seesaw::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& /*_looks*/) {
    hk::GameObject& seat2 = _shown.GetRuntime().CreateObject(kSeat2Name, &_shown);
    if (anims) PinToBone(seat2, *anims, kSeat2Bone);
    seats = {{creatureAnchorPoint, AdultCreature::SkeletonDirection::left, {}},
             {seat2, AdultCreature::SkeletonDirection::right, {}}};
}

// Hiding the world stops the rocking; the riders are still seated when it comes back.
void Seesaw::OnEnable() {
    SeatingRide::OnEnable();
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
