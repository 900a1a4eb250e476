// The slingshot: an adult that takes it sits in its cup and waits. The player pulls the cup with a finger
// and lets go: the cup springs back and flings the adult through the air to the side opposite the pull.
// A rider left waiting gets a hand that shows the pull (SlingshotHint).
#pragma once

#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

class SlingshotCup;
class SlingshotHint;

class Slingshot : public InteractableObject {
public:
    static constexpr const char* kLook = "slingshot";
    static constexpr const char* kCupLook = "slingshot_cup";
    static constexpr const char* kCupName = "Cup";
    static constexpr const char* kHintName = "PullHint";
    // The cup's rest position on the slingshot, and where the rider sits in it.
    static constexpr hk::Vec2 kCupRest{0.0f, 250.0f};
    static constexpr hk::Vec2 kSeatInCup{0.0f, -6.0f};
    static PlayObjectKind Kind();

    hk::Ref<SlingshotCup> cup;
    hk::Ref<SlingshotHint> hint;

    // The cup drives the visit: the rider waits in it until it is pulled.
    bool DrivesVisit() const override { return true; }
    void BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) override;
};

}  // namespace herd
