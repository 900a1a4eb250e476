// The ball pool: an adult romps in it for interactionTime seconds, wading or hopping 120 units from side
// to side (between 0 and 120 under the anchor), each move chosen at random at the end of the last, the
// pool splashing after every move; then it is put back on the floor where it is.
#pragma once

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

class BallPool : public InteractableObject {
public:
    static constexpr const char* kLook = "ball_pool";
    // The pool's front wall, drawn over the rider so it wades among the balls.
    static constexpr const char* kFrontLook = "ball_pool_front";
    static constexpr const char* kMoveLeft = "move_left";
    static constexpr const char* kMoveRight = "move_right";
    static constexpr const char* kJumpLeft = "jump_left";
    static constexpr const char* kJumpRight = "jump_right";
    // One move's length, its duration, and how far a hop's control point lies off the line.
    static constexpr float kStep = 120.0f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kHopBend = 50.0f;
    static PlayObjectKind Kind();

    bool canMoveLeft = true;
    bool canMoveRight = true;

    bool DrivesVisit() const override { return true; }
    void Interact();

protected:
    void Start() override;

private:
    // The next move from where the rider stands: towards the other side, wading or hopping at random.
    struct Move {
        int direction;
        bool hop;
    };
    Move DetermineAction();
    hk::Routine Romp();
    hk::Routine StopInteract();
    static hk::Vec2 HopControl(hk::Vec2 _start, hk::Vec2 _end);

    hk::Subscription collide_;
    hk::RoutineHandle move_;
    hk::RoutineHandle stop_;
};

}  // namespace herd
