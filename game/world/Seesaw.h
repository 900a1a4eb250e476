// The seesaw: two seats. The first rider sits on the right end facing left and weighs it down; when the
// second sits on the left end facing right, the seesaw rocks for interactionTime seconds, stops where it
// is and puts both riders back on the floor.
#pragma once

#include "engine/routines/Routine.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/SeatingRide.h"

namespace herd {

class Seesaw : public SeatingRide {
public:
    static constexpr const char* kLook = "seesaw";
    // Its animations: the first rider tips it, and two riders see it go.
    static constexpr const char* kStart = "right_start";
    static constexpr const char* kRide = "seesaw_preview";
    // The bones the two seats ride on.
    static constexpr const char* kSeat1Bone = "seat1";
    static constexpr const char* kSeat2Bone = "seat2";
    static constexpr const char* kSeat2Name = "CreatureAnchor2";
    static PlayObjectKind Kind();

    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
    // Starts the ride at once, whoever is seated.
    void StartSeesaw();

protected:
    void OnEnable() override;
    void OnSeated(size_t _index) override;
    void OnFull() override { StartSeesaw(); }

private:
    hk::Routine PlaySeesaw();
    hk::RoutineHandle ride_;
};

}  // namespace herd
