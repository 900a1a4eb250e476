/*
 * Runs a visit as two routines that Interact starts together. Romp moves the rider from side to
 * side until the seat is empty, while StopInteract counts the seconds, halts Romp and ends the
 * visit. They meet only in move_ and the occupant, which each looks up afresh when it needs it.
 */
#include "game/world/BallPool.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/AdultCreature.h"
#include "game/services/PWHelpers.h"

namespace herd {

PlayObjectKind BallPool::Kind() {
    PlayObjectKind kind;
    kind.name = "BallPool";
    kind.look = kLook;
    kind.frontLook = kFrontLook;
    kind.box = {640.0f, 360.0f};
    kind.anchor = {-60.0f, 70.0f};
    kind.add = &PlayObjectKind::Add<BallPool>;
    return kind;
}

void BallPool::Start() {
    collide_ = onCollide.Add([this] { Interact(); });
    canMoveLeft = canMoveRight = true;
    InteractableObject::Start();
}

void BallPool::Interact() {
    if (AdultCreature* rider = Occupant())
        rider->SetAnimationState(AdultCreature::AnimationStates::Happy, true, 1.0f);
    move_ = StartRoutine(Romp());
    stop_ = StartRoutine(StopInteract());
}

BallPool::Move BallPool::DetermineAction() {
    const AdultCreature* rider = Occupant();
    // Zero or less counts as the left side, so a rider at 0 goes right to 120 and one at 120 goes
    // left to 0. An empty pool counts as left too.
    const bool onLeft = !rider || rider->Object().LocalPosition().x <= 0.0f;
    canMoveLeft = !onLeft;
    canMoveRight = onLeft;
    const bool hop = GetRandom().Range(0, 2) == 1;
    return {onLeft ? 1 : -1, hop};
}

// The hop bends away from the line by the end point's own direction turned a quarter to the right, not by
// the direction of travel: a hop out to 120 dips below the line, a hop back to 0 runs straight.
hk::Vec2 BallPool::HopControl(hk::Vec2 _start, hk::Vec2 _end) {
    // For a hop from 0 to 120 the unit is (1, 0) and across is (0, -1), which puts the control
    // point at (60, -50). A hop back ends at the origin, whose length is zero; the test avoids
    // dividing by it and leaves no bend.
    const float length = _end.Length();
    const hk::Vec2 unit = length > 0.0f ? _end / length : hk::Vec2{};
    const hk::Vec2 across{unit.y, -unit.x};
    return _start + (_end - _start) * 0.5f + across * kHopBend;
}

hk::Routine BallPool::Romp() {
    while (AdultCreature* rider = Occupant()) {
        const Move next = DetermineAction();
        hk::GameObject& body = rider->Object();
        const hk::Vec2 start = body.LocalPosition();
        const hk::Vec2 end = start + hk::Vec2{kStep * static_cast<float>(next.direction), 0.0f};
        const hk::Vec2 control = HopControl(start, end);
        float t = 0.0f;
        while (t < kMoveSeconds) {
            t += GetTime().deltaTime;
            // The last frame usually overshoots the second. Clamping the share lands the rider
            // exactly on the end point, so steps don't drift and the next side test sees 0 or 120.
            const float share = std::clamp(t / kMoveSeconds, 0.0f, 1.0f);
            body.SetLocalPosition(
                next.hop ? Plumwick::PWHelpers::QuadraticLinearInterpolation(start, control, end, share)
                         : hk::Vec2::Lerp(start, end, share));
            co_await hk::Wait::NextFrame();
        }
        const bool left = next.direction < 0;
        SetAnimationState(next.hop ? (left ? kJumpLeft : kJumpRight) : (left ? kMoveLeft : kMoveRight), false,
                          1.0f);
    }
}

hk::Routine BallPool::StopInteract() {
    for (int c = 0; c < interactionTime; ++c) co_await hk::Wait::Seconds(1.0);
    // Romp is stopped before the visit ends, so it can't go on moving an adult that has left the
    // pool. A move cut short leaves the rider part of the way across.
    move_.Stop();
    if (AdultCreature* rider = Occupant()) rider->EndVisit();
}

}  // namespace herd
