#include "game/world/InteractableObject.h"

#include <array>
#include <cassert>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/Food.h"
#include "game/services/AudioManager.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

// The occupant's walk follows the belt: a tap on step n shows the next belt animation and walks at
// that speed. The count runs round from the fastest step to the slowest.
struct TreadmillStep {
    const char* belt;
    float walkSpeed;
};
constexpr std::array<TreadmillStep, InteractableObject::kMaxClicks + 1> kTreadmillSteps{{
    {InteractableObject::AnimationStates::TreadmillLvl2, 2.0f},
    {InteractableObject::AnimationStates::TreadmillLvl3, 3.0f},
    {InteractableObject::AnimationStates::TreadmillLvl4, 4.0f},
    {InteractableObject::AnimationStates::TreadmillLvl5, 5.0f},
    {InteractableObject::AnimationStates::TreadmillLvl6, 6.0f},
    {InteractableObject::AnimationStates::TreadmillLvl1, 1.0f},
}};

}  // namespace

void InteractableObject::Start() {
    if (hk::SkeletonAnimator* animator = anims.Get())
        animationCompleted_ =
            animator->State().complete.Add([this](hk::TrackEntry& _e) { OnAnimationComplete(_e); });
    StartWrapping();
}

void InteractableObject::OnUnpacked() {
    // The tutorial's steps check for themselves whether this is the moment they wait for.
    if (type == Type::Bath) TutorialManager::Instance().StepThree();
    if (type == Type::Bed) TutorialManager::Instance().StepSeven();
}

const PlayObjectKind& InteractableObject::Kind() const {
    const PlayObjectKind* kind = PlayObjectKinds::Find(type);
    assert(kind && "every play-object type is registered in PlayObjectKinds");
    static const PlayObjectKind kUnregistered;
    return kind ? *kind : kUnregistered;
}

bool InteractableObject::Accepts(const AdultCreature& _adult) const {
    return Accepts() && (type != Type::Bed || _adult.canSleep);
}

void InteractableObject::Welcome(AdultCreature& _adult) {
    if (type == Type::Bed && !_adult.canSleep) return;
    _adult.SetStatus(Kind().useState);
}

void InteractableObject::PinToBone(hk::GameObject& _o, hk::SkeletonAnimator& _animator, const char* _bone) {
    auto& follower = _o.AddComponent<hk::BoneFollower>();
    follower.animator = _animator;
    follower.bone = _bone;
    follower.Follow();
}

AdultCreature* InteractableObject::Occupant() const {
    return collidedObj ? collidedObj->GetComponent<AdultCreature>() : nullptr;
}

void InteractableObject::Occupy(hk::GameObject& _creature) {
    collided = true;
    collidedObj = _creature;
}

void InteractableObject::FinishUse(std::string_view _releaseState, bool _loop, float _timeScale) {
    ResetAnim();
    SetAnimationState(_releaseState, _loop, _timeScale);
    Vacate();
}

void InteractableObject::Vacate() {
    collidedObj.Reset();
    collided = false;
    clicks = 0;
    StopAudio();
}

void InteractableObject::StopAudio() {
    switch (type) {
        case Type::Bed:
            AudioManager::Instance().StopBedAudio();
            break;
        case Type::Bath:
            AudioManager::Instance().StopBathAudio();
            break;
        case Type::Swing:
            AudioManager::Instance().StopSwingAudio();
            break;
        default:
            break;
    }
}

void InteractableObject::OnTriggerExit(hk::TriggerBox& _other) {
    const hk::GameObject& leaving = _other.Object();
    // Food carried past is never what occupies an object.
    if (leaving.CompareTag(Food::kTag)) return;
    if (collidedObj == &leaving) Vacate();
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

// The ball capsule opens once, then its balls keep bouncing until the use ends.
void InteractableObject::OnAnimationComplete(hk::TrackEntry& _entry) {
    if (_entry.AnimationName() == AnimationStates::BallCapStart && anims)
        SetAnimationState(*anims, AnimationStates::BallCapIdle, true, 1.0f);
    LogAnimation(kAnimationCompleteLog, _entry);
}

// Taps.

void InteractableObject::OnPointerClick(const hk::PointerEventData& /*_event*/) {
    if (usesPointerClick && collided) PointerClick();
}

void InteractableObject::PointerClick() {
    if (type != Type::Treadmill) return;
    if (clicks < 0 || clicks > kMaxClicks) clicks = 0;
    const TreadmillStep& step = kTreadmillSteps[static_cast<size_t>(clicks)];
    SetAnimationState(step.belt, true, 1.0f);
    if (collidedObj)
        if (auto* occupant = collidedObj->GetComponent<AdultCreature>())
            occupant->SetAnimationState(AdultCreature::AnimationStates::Walk, true, step.walkSpeed);
    clicks = clicks == kMaxClicks ? 0 : clicks + 1;
}

}  // namespace herd
