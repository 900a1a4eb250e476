/*
 * Runs a loop between two animations: a finished rope turn makes the occupant play Dance7, and the
 * finished dance counts a jump and starts the next turn. StartSkip begins the first turn along
 * with Interact, which watches the count at each end of frame, then ends the visit and sets the
 * count back to zero for the next adult.
 */
#include "game/world/SkippingRope.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

PlayObjectKind SkippingRope::Kind() {
    PlayObjectKind kind;
    kind.name = "SkippingRope";
    kind.look = kLook;
    kind.box = {560.0f, 420.0f};
    kind.anchor = {0.0f, 30.0f};
    kind.add = &PlayObjectKind::Add<SkippingRope>;
    return kind;
}

void SkippingRope::Start() {
    collide_ = onCollide.Add([this] { StartSkip(); });
    InteractableObject::Start();
}

void SkippingRope::StartSkip() {
    SetAnimationState(kSkip, false, 1.0f);
    interact_ = StartRoutine(Interact());
}

void SkippingRope::Update() {
    if (!anims) return;
    auto entry = anims->State().Current(0);
    if (!entry || entry->AnimationName() != kSkip) return;
    const float t = entry->AnimationTime();
    // A time of 0.65 goes straight to 1.33, which is past the range, so the jump happens once a
    // turn.
    if (t >= kSkipFrom && t <= kSkipUntil) entry->SetTrackTime(kSkipTo);
}

void SkippingRope::OnAnimationComplete(hk::TrackEntry& _entry) {
    if (_entry.AnimationName() != kSkip) return;
    if (AdultCreature* jumper = Occupant())
        jumper->SetAnimationState(AdultCreature::AnimationStates::Dance7, false, 1.0f);
}

// Only a jumper counts: an adult that took the rope without a roll to use it walks on by.
void SkippingRope::OnOccupantAnimationComplete(AdultCreature& _adult, hk::TrackEntry& _entry) {
    if (_adult.playObject.Get() != this) return;
    // Counted before the test: with jumpsToDo at 5, a fourth jump still brings another turn and
    // the fifth does not.
    ++jumps;
    if (_entry.AnimationName() == AdultCreature::AnimationStates::Dance7 && jumps < jumpsToDo)
        SetAnimationState(kSkip, false, 1.0f);
}

hk::Routine SkippingRope::Interact() {
    do co_await hk::Wait::EndOfFrame();
    while (jumps < jumpsToDo);
    AdultCreature* jumper = Occupant();
    if (jumper) jumper->EndVisit();
    SetAnimationState(kReady, false, 0.0f);
    jumps = 0;
}

}  // namespace herd
