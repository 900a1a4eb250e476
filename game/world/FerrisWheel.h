// The ferris wheel: three cabins. The rider of cabin 1 faces left, the others right; when the third rider
// is seated the wheel turns once ("start", then "end"), comes to rest ("idle") and puts everyone back on
// the floor.
#pragma once

#include "game/world/PlayObjectKind.h"
#include "game/world/SeatingRide.h"

namespace herd {

class FerrisWheel : public SeatingRide {
public:
    static constexpr const char* kLook = "ferris_wheel";
    // Its animations: at rest, a full wheel turning, and coming to a stop.
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kTurn = "start";
    static constexpr const char* kEnd = "end";
    static constexpr const char* kCabinBones[] = {"cabin1", "cabin2", "cabin3"};
    static constexpr const char* kSeat2Name = "CreatureAnchor2";
    static constexpr const char* kSeat3Name = "CreatureAnchor3";
    static PlayObjectKind Kind();

    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
    void OnAnimationComplete(hk::TrackEntry& _entry) override;

protected:
    void OnFull() override { SetAnimationState(kTurn, true, 1.0f); }
};

}  // namespace herd
