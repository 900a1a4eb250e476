/*
 * Carries a rider off in a bubble through a chain of animation events and one coroutine. The
 * collide event plays the forming animation on the machine, its completion plays the same one on
 * the bubble, and that completion seats the rider in the bubble and starts the flight. Flight
 * progress lives in members, not in the coroutine, so a flight stopped halfway can be started
 * again where it was. The interacting flag is up from the collision to the pop and keeps the visit
 * open.
 */
#include "game/world/BubbleMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/WorldController.h"

namespace herd {

PlayObjectKind BubbleMachine::Kind() {
    PlayObjectKind kind;
    kind.name = "BubbleMachine";
    kind.look = kLook;
    kind.partLooks = {kBubbleLook};
    kind.box = {420.0f, 420.0f};
    kind.anchor = {0.0f, 96.0f};
    kind.add = &PlayObjectKind::Add<BubbleMachine>;
    return kind;
}

// The bubble is drawn after the machine and its rider, so a rider inside it shows through its film.
void BubbleMachine::BuildParts(hk::GameObject& _shown, const PlayObjectLooks& _looks) {
    hk::Runtime& rt = _shown.GetRuntime();
    hk::GameObject& bubble = rt.CreateObject(kBubbleName, &_shown);
    bubble.SetLocalPosition(bubbleStart);
    if (const auto look = _looks.Look(kBubbleLook)) {
        auto& animator = bubble.AddComponent<hk::SkeletonAnimator>();
        animator.SetSkeletonData(look);
        animator.raycastTarget = false;
        bubbleAnim = animator;
    }
    hk::GameObject& attachment = rt.CreateObject(kAttachmentName, &bubble);
    // The attachment is a child of the bubble, so the bubble's own height is taken off: an anchor
    // at 96 with the bubble at 40 gives 56, and the rider keeps its height when it changes parent.
    attachment.SetLocalPosition({0.0f, creatureAnchorPoint->LocalPosition().y - bubbleStart.y});
    bubbleAttachment = attachment;
}

void BubbleMachine::Start() {
    collide_ = onCollide.Add([this] { MakeBubble(); });
    if (bubbleAnim)
        bubbleCompleted_ =
            bubbleAnim->State().complete.Add([this](hk::TrackEntry& _e) { OnBubbleAnimationComplete(_e); });
    InteractableObject::Start();
}

void BubbleMachine::MakeBubble() {
    SetAnimationState(kFormBubble, false, kFormTimeScale);
    // The last flight left the bubble far to one side, so it is brought back before it forms
    // again.
    if (bubbleAnim) bubbleAnim->Object().SetLocalPosition(bubbleStart);
    if (AdultCreature* rider = Occupant())
        rider->SetAnimationState(AdultCreature::AnimationStates::Happy, true, 1.0f);
    interacting = true;
}

// The bubble has its own handler for the same animation name, so this one hears the machine's half
// and passes the turn on.
void BubbleMachine::OnAnimationComplete(hk::TrackEntry& _entry) {
    if (_entry.AnimationName() == kFormBubble && bubbleAnim)
        SetAnimationState(*bubbleAnim, kFormBubble, false, kFormTimeScale);
    InteractableObject::OnAnimationComplete(_entry);
}

void BubbleMachine::OnBubbleAnimationComplete(hk::TrackEntry& _entry) {
    GetLog().Write(std::string(kAnimationCompleteLog) + _entry.AnimationName());
    GetLog().Write(kTrackEntryLog + _entry.AnimationName());
    // The pop also completes here and must not start another flight.
    if (_entry.AnimationName() != kFormBubble) return;
    AdultCreature* rider = Occupant();
    if (!rider || !bubbleAttachment) return;
    rider->Object().SetParent(bubbleAttachment.Get(), false);
    rider->Object().SetLocalPosition({});
    rider->Object().SetLocalScale({1.0f, 1.0f});
    creatureinBubble = *rider;
    // A drift of zero makes the new flight draw its own side and bob height.
    riseTime_ = driftTime_ = drift_ = 0.0f;
    viewLetGo_ = false;
    flight_ = StartRoutine(FloatBubbleAway());
}

void BubbleMachine::OnEnable() {
    // The flight clears creatureinBubble when it pops, so a finished one is not revived; the
    // handle test keeps two routines from moving one bubble.
    if (creatureinBubble && !flight_) flight_ = StartRoutine(FloatBubbleAway());
}

// Runs from 0 up to _length and back: with a length of 150, a _t of 200 gives 150 - |200 - 150| =
// 100, and 300 gives 0. The guard keeps fmod from a zero divisor.
float BubbleMachine::PingPong(float _t, float _length) {
    if (_length <= 0.0f) return 0.0f;
    const float cycle = std::fmod(_t, _length * 2.0f);
    return _length - std::abs(cycle - _length);
}

void BubbleMachine::KeepInSight(const hk::GameObject& _bubble) {
    if (viewLetGo_) return;
    WorldController* view = GameManager::Instance().worldController.Get();
    if (!view) return;
    if (view->Held() || view->Flinging()) {
        viewLetGo_ = true;
        return;
    }
    const float x = _bubble.WorldPosition().x;
    // A glide already running is left to finish, so a new one is not ordered every frame.
    if (view->Gliding() || std::abs(x) < kFollowFrom) return;
    view->GlideTo(view->CentredOn(x));
}

hk::Routine BubbleMachine::FloatBubbleAway() {
    hk::GameObject& bubble = bubbleAnim->Object();
    const hk::Vec2 risen = bubbleStart + hk::Vec2{0.0f, kRise};
    // A resumed flight has riseTime_ past the limit already and skips straight to the drift.
    while (riseTime_ < kRiseSeconds) {
        riseTime_ += GetTime().deltaTime;
        bubble.SetLocalPosition(
            hk::Vec2::Lerp(bubbleStart, risen, std::clamp(riseTime_ / kRiseSeconds, 0.0f, 1.0f)));
        co_await hk::Wait::NextFrame();
    }
    if (drift_ == 0.0f) {
        drift_ = GetRandom().Range(0, 2) == 1 ? kDrift : -kDrift;
        bob_ = static_cast<float>(GetRandom().Range(kBobMin, kBobMaxExclusive));
    }
    hk::Vec2 to = risen + hk::Vec2{drift_, 1.0f};
    // The blend starts at the risen height and gives way to the bobbing. With a drift of 1000 and
    // a bob of 120, after 1 second to.y is 90 and the bubble is a fifth of the way, at x 200 and y
    // 170.
    while (driftTime_ < kDriftSeconds) {
        driftTime_ += GetTime().deltaTime;
        // The bobbing value is the height itself, not an offset from where the rise ended.
        to.y = PingPong(driftTime_ * kBobSpeed, bob_);
        bubble.SetLocalPosition(
            hk::Vec2::Lerp(risen, to, std::clamp(driftTime_ / kDriftSeconds, 0.0f, 1.0f)));
        KeepInSight(bubble);
        co_await hk::Wait::NextFrame();
    }
    SetAnimationState(*bubbleAnim, kBubblePop, false, 1.0f);
    // The rider may be gone by now; the machine is freed all the same.
    if (AdultCreature* rider = creatureinBubble.Get()) rider->Fling(drift_ < 0.0f ? kPushLeft : kPushRight);
    creatureinBubble.Reset();
    interacting = false;
    Vacate();
}

}  // namespace herd
