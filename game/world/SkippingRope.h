// The skipping rope: it turns for one adult, which jumps over it each time it comes round, jumpsToDo
// times, and is then put back on the floor. The rope's turn skips the stretch of "Skip" that would pass
// through the jumper.
#pragma once

#include "engine/routines/Routine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

class SkippingRope : public InteractableObject {
public:
    static constexpr const char* kLook = "skipping_rope";
    // Its animations: the rope at rest, and one turn of it.
    static constexpr const char* kReady = "Start";
    static constexpr const char* kSkip = "Skip";
    // The turn jumps from the first of these track times to the second.
    static constexpr float kSkipFrom = 0.6f;
    static constexpr float kSkipUntil = 0.8f;
    static constexpr float kSkipTo = 1.33f;
    static PlayObjectKind Kind();

    int jumpsToDo = 5;
    int jumps = 0;

    bool DrivesVisit() const override { return true; }
    void StartSkip();
    void OnAnimationComplete(hk::TrackEntry& _entry) override;
    // Every completed animation of the jumper is a jump; after a jump the rope turns again.
    void OnOccupantAnimationComplete(AdultCreature& _adult, hk::TrackEntry& _entry) override;

protected:
    void Start() override;
    void Update() override;

private:
    hk::Routine Interact();
    hk::Subscription collide_;
    hk::RoutineHandle interact_;
};

}  // namespace herd
