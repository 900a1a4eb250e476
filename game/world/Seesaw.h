// The seesaw: two seats. The first rider sits on the right end facing left and weighs it down; a bubble
// with a friend's picture then bobs over the empty end, asking for a second rider. When the second sits
// on the left end facing right, the seesaw rocks for interactionTime seconds, stops where it is and puts
// both riders back on the floor.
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
    static constexpr const char* kFriendWishName = "FriendWish";
    // The friend bubble's place over the empty seat and its size, in the seesaw's units.
    static constexpr hk::Vec2 kFriendWishAbove{0.0f, 330.0f};
    static constexpr hk::Vec2 kFriendWishSize{210.0f, 210.0f};
    static PlayObjectKind Kind();

    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
    // Starts the ride at once, whoever is seated.
    void StartSeesaw();
    // The bubble that asks for a friend, shown while one rider waits alone.
    hk::Ref<hk::GameObject> friendWish;

protected:
    void OnEnable() override;
    void OnSeated(size_t _index) override;
    void OnFull() override { StartSeesaw(); }
    void Update() override;

private:
    hk::Routine PlaySeesaw();
    hk::RoutineHandle ride_;
};

}  // namespace herd
