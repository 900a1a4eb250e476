// What the adult does in each state: walking between random spots, sleeping in the bed, eating, and the
// timed uses of the play objects that it runs itself (the kinds' use data).
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/TimerText.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/world/GossipManager.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

namespace {
// Two positions closer than this count as the same spot.
constexpr float kArrived = 0.00001f;
}  // namespace

// Helpers.

void AdultCreature::SetTouchable(bool _touchable) { anims->raycastTarget = _touchable; }

void AdultCreature::SeatOn(InteractableObject& _object) { SeatUnder(*_object.creatureAnchorPoint); }

void AdultCreature::SeatUnder(hk::GameObject& _anchor) {
    Object().SetParent(&_anchor, false);
    Object().SetLocalPosition({});
    Object().SetLocalRotation(0.0f);
    SetTouchable(false);
}

void AdultCreature::StandOnFloor() {
    if (hk::GameObject* floor = GameManager::Instance().floor.Get()) Object().SetParent(floor, true);
    Object().SetLocalPosition({Object().LocalPosition().x, 0.0f});
    KeepWithinWorld();
}

void AdultCreature::KeepWithinWorld() {
    const GameManager& game = GameManager::Instance();
    const hk::Vec2 at = Object().LocalPosition();
    const float left = static_cast<float>(game.xDistanceLeft);
    const float right = static_cast<float>(game.xDistanceRight);
    Object().SetLocalPosition({std::clamp(at.x, left, std::max(left, right)), std::max(at.y, 0.0f)});
    position = Object().LocalPosition();
}

hk::Vec2 AdultCreature::ParentUnitsPerSceneUnit() const {
    // Scene units become canvas units through the one factor, then the parent's units through its scale.
    hk::Vec2 factor{hk::kCanvasUnitsPerSceneUnit, hk::kCanvasUnitsPerSceneUnit};
    if (const hk::GameObject* parent = Object().Parent()) {
        const hk::Vec2 scale = parent->WorldScale();
        if (scale.x > 0.0f && scale.y > 0.0f) factor = {factor.x / scale.x, factor.y / scale.y};
    }
    return factor;
}

// Walking.

void AdultCreature::StartMove() {
    if (hk::GameObject* floor = GameManager::Instance().floor.Get()) Object().SetParent(floor, true);
    position = Object().LocalPosition();
    // Whatever stopped a use or a sleep halfway, a roaming adult can always be picked up.
    SetTouchable(true);
    SetAnimationState(AnimationStates::Walk, true, 1.0f);
    movement = StartRoutine(Move());
}

hk::Routine AdultCreature::Move() {
    const int left = GameManager::Instance().xDistanceLeft;
    const int right = GameManager::Instance().xDistanceRight;
    // The walk is stopped by anything that moves the adult to another parent.
    const hk::Vec2 perSceneUnit = ParentUnitsPerSceneUnit();
    while (true) {
        SetAnimationState(AnimationStates::Walk, true, 1.0f);
        const int x = GetRandom().Range(left, right);
        const int y = GetRandom().Range(kTargetMinY, kTargetMaxY);
        targetPosition = {static_cast<float>(x), static_cast<float>(y)};
        const hk::Vec2 start = position;
        while (hk::Vec2::Distance(position, targetPosition) >= kArrived) {
            const hk::Vec2 toTarget = targetPosition - position;
            const float distance = toTarget.Length();
            const hk::Vec2 step = toTarget / distance * (GetTime().deltaTime * kWalkSpeed);
            const hk::Vec2 moved{step.x * perSceneUnit.x, step.y * perSceneUnit.y};
            if (distance > moved.Length()) {
                Object().SetLocalPosition(Object().LocalPosition() + moved);
                anims->Object().SetLocalScale(targetPosition.x <= start.x ? SkeletonDirection::left
                                                                          : SkeletonDirection::right);
            } else {
                Object().SetLocalPosition(targetPosition);
            }
            position = Object().LocalPosition();
            co_await hk::Wait::NextFrame();
        }
        SetAnimationState(AnimationStates::Rand1, true, 1.0f);
        co_await hk::Wait::Seconds(1.0);
    }
}

// Sleeping.

void AdultCreature::StartSleep() {
    InteractableObject* bed = interactableObject.Get();
    if (bed) {
        SeatOn(*bed);
        bed->PlayEmptyAnimation(0.0f);
    }
    SetTouchable(false);
    sleepTimer->SetActive(true);
    SetAnimationState(AnimationStates::Sleep, true, 1.0f);
    sleeping = StartRoutine(Sleep());
}

hk::Routine AdultCreature::Sleep() {
    while (state == State::Sleeping && happiness < kMaxHappiness) {
        happiness += 1.0f;
        sleepTimerTxt->text = TimerText(kMaxHappiness - happiness);
        sleepTimerBarImg->fillAmount = happiness / kMaxHappiness;
        co_await hk::Wait::Seconds(1.0);
    }
    StandOnFloor();
    if (InteractableObject* bed = interactableObject.Get())
        if (const auto& use = bed->Kind().use)
            bed->SetAnimationState(use->endAnimation, use->endLoop, use->endTimeScale);
    sleepTimer->SetActive(false);
    SetStatus(State::FreeRoam);
    SetTouchable(true);
}

// Eating.

void AdultCreature::Feed() {
    happiness = kMaxHappiness;
    SetAnimationState(AnimationStates::Feed, true, 1.0f);
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCharacterFed);
    feeding = StartRoutine(Feeding());
}

// The meal lasts one cycle of the feeding animation: its start event set animRunning as it was set, and
// the end of its first cycle clears it.
hk::Routine AdultCreature::Feeding() {
    PlayEating();
    while (animRunning) co_await hk::Wait::EndOfFrame();
    audioSource->Stop();
    if (canSpawnTrash) GenerateTrash();
    SetStatus(State::FreeRoam);
}

// Gossip.

void AdultCreature::StartGossip() {
    GossipManager& gossip = GossipManager::Instance();
    // Coming back from a minigame starts the gossip again: an adult already in the conversation keeps its
    // one place in it.
    auto& speakers = gossip.conversation.creatures;
    if (std::none_of(speakers.begin(), speakers.end(), [this](const auto& _s) { return _s.Get() == this; }))
        speakers.emplace_back(this);
    if (gossip.conversation.creatures.size() > 1) gossip.StartConversation();
}

// Timed uses of play objects.

void AdultCreature::StartUse() {
    const InteractableObject* used = playObject.Get();
    if (used && used->SeatsRiders()) {
        SetAnimationState(AnimationStates::Happy, true, 1.0f);
        return;
    }
    if (used && used->Kind().use) return StartInteraction(used->Kind());
    if (used && used->VisitUnderWay()) return;
    StartInteraction();
}

void AdultCreature::StartInteraction(const PlayObjectKind& _kind) {
    InteractableObject* object = interactableObject.Get();
    if (!object) return;
    const PlayObjectKind::Use& use = *_kind.use;
    SeatOn(*object);
    Object().SetLocalScale({1.0f, 1.0f});
    object->SetAnimationState(use.objectAnimation, true, 1.0f);
    SetAnimationState(use.riderAnimation, true, 1.0f);
    interacting = StartRoutine(Interact(use.endAnimation, use.endLoop, use.endTimeScale));
}

hk::Routine AdultCreature::Interact(std::string _animState, bool _animLoop, float _animTimeScale) {
    const InteractableObject* object = interactableObject.Get();
    const int seconds = object ? object->interactionTime : 0;
    for (int t = 0; t < seconds; ++t) {
        happiness += kUseHappinessPerSecond;
        co_await hk::Wait::Seconds(1.0);
    }
    StandOnFloor();
    Object().SetLocalRotation(0.0f);
    if (InteractableObject* used = interactableObject.Get())
        used->FinishUse(_animState, _animLoop, _animTimeScale);
    interactableObject.Reset();
    PlayHappy();
    SetStatus(State::FreeRoam);
    Object().SetLocalScale({1.0f, 1.0f});
    SetTouchable(true);
}

// The objects that run the visit themselves take over once the adult is seated.
void AdultCreature::StartInteraction() {
    InteractableObject* object = interactableObject.Get();
    if (!object || !object->DrivesVisit()) {
        // Nothing would ever end the visit: a kind registered with a visit state but no class to run it.
        assert(false && "a seated adult needs an object that runs its visit");
        GetLog().Warning(kNoVisitLog + Object().Name());
        EndVisit();
        return;
    }
    SeatOn(*object);
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kInteractableUsed, object->Object().Name(), 1);
    object->onCollide.Raise();
}

void AdultCreature::EndVisit() {
    StandOnFloor();
    Object().SetLocalRotation(0.0f);
    interactableObject.Reset();
    SetStatus(State::FreeRoam);
    Object().SetLocalScale({1.0f, 1.0f});
    SetTouchable(true);
}

void AdultCreature::Fling(float _xVelocity) {
    if (hk::GameObject* floor = GameManager::Instance().floor.Get()) Object().SetParent(floor, true);
    // The visit is over wherever it let go: the object the adult rode is no longer its.
    interactableObject.Reset();
    collision = false;
    xVelocity = _xVelocity;
    SetStatus(State::Falling);
    Object().SetLocalRotation(0.0f);
    SetTouchable(true);
}

}  // namespace herd
