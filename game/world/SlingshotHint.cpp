/*
 * Each update asks whether a rider is waiting and, while one is, runs a wait timer and then a
 * looping one that sets the hand's place and visibility; otherwise both restart from zero.
 */
#include "game/world/SlingshotHint.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Time.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/Slingshot.h"
#include "game/world/SlingshotCup.h"

namespace herd {

namespace {
// Eases in and out, so the pull starts and ends gently.
float Ease(float _t) { return _t * _t * (3.0f - 2.0f * _t); }
}  // namespace

void SlingshotHint::Start() {
    assert(slingshot && hand && "the slingshot's hint is built with its slingshot and hand");
    hand->SetActive(false);
}

// The position test is exact, so a cup even slightly off its rest counts as pulled.
bool SlingshotHint::RiderWaiting() const {
    const Slingshot& sling = *slingshot;
    const SlingshotCup* cup = sling.cup.Get();
    const AdultCreature* rider =
        sling.collidedObj ? sling.collidedObj->GetComponent<AdultCreature>() : nullptr;
    // A cup away from its rest is being pulled or springing back.
    return cup && rider && rider->playObject.Get() == &sling &&
           cup->Object().LocalPosition() == Slingshot::kCupRest;
}

void SlingshotHint::Update() {
    if (!RiderWaiting()) {
        waited_ = cycle_ = 0.0f;
        if (hand->ActiveSelf()) hand->SetActive(false);
        return;
    }
    waited_ += GetTime().unscaledDeltaTime;
    if (waited_ < kWaitSeconds) return;
    // Clamping holds the hand still before and after the pull: at 0.85 s it is halfway, at 1.3 s
    // fully pulled.
    const float along = std::clamp((cycle_ - kTouchSeconds) / kPullSeconds, 0.0f, 1.0f);
    hand->SetLocalPosition(Slingshot::kCupRest + kPull * Ease(along));
    const bool shown = cycle_ < kTouchSeconds + kPullSeconds + kHoldSeconds;
    // Moved first, the hand reappears at the cup, not where it vanished.
    if (hand->ActiveSelf() != shown) hand->SetActive(shown);
    // The remainder carries over, so long frames don't shift the rhythm.
    cycle_ = std::fmod(cycle_ + GetTime().unscaledDeltaTime, kCycleSeconds);
}

}  // namespace herd
