/*
 * Carries a play object from wrapped to occupied to free again, with the kind's data deciding what
 * plays on the way. Occupy sets collidedObj and collided, which Accepts reads, and Welcome then
 * hands the object to the adult. Vacate undoes this, reached through FinishUse or when the
 * occupant leaves the trigger area. Taps and completed animations lead back to SetAnimationState,
 * which works on track 0, so each new animation replaces the one before.
 */
#include "game/world/InteractableObject.h"

#include <cassert>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/Food.h"
#include "game/services/AudioManager.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

void InteractableObject::Start() {
    if (hk::SkeletonAnimator* animator = anims.Get())
        animationCompleted_ =
            animator->State().complete.Add([this](hk::TrackEntry& _e) { OnAnimationComplete(_e); });
    assert(creatureAnchorPoint && "a play object needs its creatureAnchorPoint");
    // Needs giftBox and interactObj set by now, as it asserts both.
    StartWrapping();
    // The loop's player is there from the start, so the sound switch covers it before it first plays.
    if (Kind().loopSound) AudioManager::Instance().Loop(Kind().name, Kind().loopSound());
}

void InteractableObject::OnUnpacked() {
    if (Kind().unpacked) Kind().unpacked();
}

const PlayObjectKind& InteractableObject::Kind() const {
    assert(kind && "the world builder gives every play object its kind");
    // With asserts compiled out, an object without a kind falls back to this empty one: no use, no
    // sound, no tap steps, so the callers need no null check.
    static const PlayObjectKind kUnbuilt;
    return kind ? *kind : kUnbuilt;
}

void InteractableObject::Welcome(AdultCreature& _adult) { _adult.Use(*this); }

bool InteractableObject::LiftOff(AdultCreature& /*_adult*/) { return !Kind().keepsRider; }

// Follow runs once here so that the object is put on the bone now, not at some later update.
void InteractableObject::PinToBone(hk::GameObject& _o, hk::SkeletonAnimator& _animator, const char* _bone) {
    auto& follower = _o.AddComponent<hk::BoneFollower>();
    follower.animator = _animator;
    follower.bone = _bone;
    follower.Follow();
}

AdultCreature* InteractableObject::Occupant() const {
    return collidedObj ? collidedObj->GetComponent<AdultCreature>() : nullptr;
}

// Marks the object as taken but starts nothing; the use begins with Welcome.
void InteractableObject::Occupy(hk::GameObject& _creature) {
    collided = true;
    collidedObj = _creature;
}

void InteractableObject::FinishUse(std::string_view _releaseState, bool _loop, float _timeScale) {
    // Must come before the release animation is set: ResetAnim acts on whatever track 0 holds, so
    // in the other order it would send the release animation straight to its end.
    ResetAnim();
    SetAnimationState(_releaseState, _loop, _timeScale);
    Vacate();
}

// Once collidedObj is empty, the same creature walking out of the area later no longer matches it
// in OnTriggerExit, so it cannot free the object from under the next occupant.
void InteractableObject::Vacate() {
    collidedObj.Reset();
    collided = false;
    clicks = 0;
    StopAudio();
}

void InteractableObject::PlayAudio() {
    if (Kind().loopSound) AudioManager::Instance().PlayLoop(Kind().name, Kind().loopSound());
}

void InteractableObject::StopAudio() {
    if (Kind().loopSound) AudioManager::Instance().StopLoop(Kind().name);
}

void InteractableObject::OnTriggerExit(hk::TriggerBox& _other) {
    const hk::GameObject& leaving = _other.Object();
    // Food carried past is never what occupies an object.
    if (leaving.CompareTag(Food::kTag) || collidedObj != &leaving) return;
    // Both sides must still agree on the visit. Once the adult's playObject points elsewhere, its
    // exit frees even an object that drives its visits.
    if (const auto* rider = leaving.GetComponent<AdultCreature>();
        DrivesVisit() && rider && rider->playObject.Get() == this)
        return;
    Vacate();
}

// Animation.

void InteractableObject::SetAnimationState(std::string_view _state, bool _loop, float _timeScale) {
    if (anims) SetAnimationState(*anims, _state, _loop, _timeScale);
}

void InteractableObject::SetAnimationState(hk::SkeletonAnimator& _animator, std::string_view _state,
                                           bool _loop, float _timeScale) {
    _animator.State().SetAnimation(0, _state, _loop);
    _animator.SetTimeScale(_timeScale);
}

void InteractableObject::ResetAnim() {
    if (!anims) return;
    if (auto entry = anims->State().Current(0)) {
        entry->SetLoop(false);
        entry->SetTrackTime(entry->TrackEnd());
    }
}

// The time scale is set on the animator, not on the entry, so the default of 0 lasts until the
// next SetAnimationState brings its own.
void InteractableObject::PlayEmptyAnimation(float _timeScale) {
    if (!anims) return;
    anims->State().SetEmptyAnimation(0, 0.0f);
    anims->SetTimeScale(_timeScale);
}

void InteractableObject::LogAnimation(std::string_view _what, const hk::TrackEntry& _entry) {
    GetLog().Write(std::string(_what) + _entry.AnimationName());
}

void InteractableObject::OnAnimationStart(hk::TrackEntry& _entry) {
    LogAnimation(kAnimationStartLog, _entry);
}
void InteractableObject::OnAnimationInterrupt(hk::TrackEntry& _entry) {
    LogAnimation(kAnimationInterruptLog, _entry);
}
void InteractableObject::OnAnimationEnd(hk::TrackEntry& _entry) { LogAnimation(kAnimationEndLog, _entry); }
void InteractableObject::OnAnimationDispose(hk::TrackEntry& _entry) {
    LogAnimation(kAnimationDisposeLog, _entry);
}

// A use's first animation may hand over to a looping one once it completes.
void InteractableObject::OnAnimationComplete(hk::TrackEntry& _entry) {
    // The name check lets the first animation hand over once. For the ball capsule, "start"
    // completing brings on the looping "idle"; when "idle" or "end" completes, the name differs
    // and nothing restarts.
    if (const auto& use = Kind().use;
        use && use->thenAnimation && _entry.AnimationName() == use->objectAnimation)
        SetAnimationState(use->thenAnimation, true, 1.0f);
    LogAnimation(kAnimationCompleteLog, _entry);
}

// Taps.

void InteractableObject::OnPointerClick(const hk::PointerEventData& /*_event*/) {
    if (collided) PointerClick();
}

// The rider's walk follows the belt: a tap shows the next step's animation and walks at its speed.
void InteractableObject::PointerClick() {
    const auto& steps = Kind().tapSteps;
    if (steps.empty() || !Kind().use) return;
    // clicks is public, so a value outside the list is brought back to the first step before it is
    // used as an index.
    if (clicks < 0 || static_cast<size_t>(clicks) >= steps.size()) clicks = 0;
    const PlayObjectKind::TapStep& step = steps[static_cast<size_t>(clicks)];
    SetAnimationState(step.animation, true, 1.0f);
    if (AdultCreature* occupant = Occupant())
        occupant->SetAnimationState(Kind().use->riderAnimation, true, step.riderSpeed);
    // With the treadmill's six steps, clicks 0 plays LV2 with the rider at speed 2 and leaves 1;
    // clicks 5 plays LV1 at speed 1 and wraps to 0.
    clicks = (clicks + 1) % static_cast<int>(steps.size());
}

}  // namespace herd
