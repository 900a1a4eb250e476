/*
 * Seats riders in three cabins that follow bones of the wheel's skeleton, and uses the end of one
 * animation to start the next, until the stop empties the seats.
 */
#include "game/world/FerrisWheel.h"

#include "engine/anim/TrackEntry.h"
#include "engine/core/Runtime.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

PlayObjectKind FerrisWheel::Kind() {
    PlayObjectKind kind;
    kind.name = "FerrisWheel";
    kind.look = kLook;
    kind.box = {820.0f, 800.0f};
    kind.anchorBone = kCabinBones[0];
    kind.add = &PlayObjectKind::Add<FerrisWheel>;
    kind.carriesRiderRound = true;
    return kind;
}

void FerrisWheel::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& /*_looks*/) {
    // The first seat must be in the list before the loop, which takes its bone by the list's size:
    // 1 gives "cabin2", then 2 gives "cabin3".
    seats = {{creatureAnchorPoint, AdultCreature::SkeletonDirection::left, {}}};
    for (const char* name : {kSeat2Name, kSeat3Name}) {
        hk::GameObject& anchor = _shown.GetRuntime().CreateObject(name, &_shown);
        if (anims) PinToBone(anchor, *anims, kCabinBones[seats.size()]);
        seats.push_back({anchor, AdultCreature::SkeletonDirection::right, {}});
    }
}

// The wheel turns once through "start" and "end", then rests and lets everyone off.
void FerrisWheel::OnAnimationComplete(hk::TrackEntry& _entry) {
    const std::string name = _entry.AnimationName();
    // The turn is started looping, so leaving it at its first completion is what keeps it to one
    // round.
    if (name == kTurn) {
        SetAnimationState(kEnd, true, 1.0f);
    } else if (name == kEnd) {
        SetAnimationState(kIdle, true, 1.0f);
        ClearCreatures();
    }
}

}  // namespace herd
