#include "game/creatures/AdultCreature.h"

#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"
#include "game/world/InteractableObject.h"

namespace herd {

void AdultCreature::Start() {
    ExpectWired();
    assert(sleepTimer && sleepTimerTxt && sleepTimerBarImg &&
           "an adult needs its sleepTimer, sleepTimerTxt and sleepTimerBarImg");
    Rename(kFormName);
    Creature::Start();
    happiness = kMaxHappiness;
    grabListener_ = onGrab.Add([this](const hk::PointerEventData& _event) { DragStart(_event); });
    dragListener_ = onDrag.Add([this](const hk::PointerEventData& _event) { SetDragPosition(_event); });
    releaseListener_ = onRelease.Add([this] { DragEnded(); });
    SetStatus(State::FreeRoam);
    trashGen_ = StartRoutine(TrashGen());
    SubscribeAnimationHandlers();
}

// While the world is hidden the adult is disabled: a state set then is only recorded, and OnResume starts
// its activity when the world comes back.
void AdultCreature::OnEnable() {
    statusListener_ = statusChanged.Add([this](State _state) { StatusChangeListener(_state); });
}

void AdultCreature::OnDisable() {
    statusListener_.Reset();
    stopped_ = true;
}

void AdultCreature::SetStatus(State _state) {
    if (_state != State::Playing && _state != State::Sleeping) playObject.Reset();
    state = _state;
    // Only a carried adult acts on what it keeps touching; a crowd left alone touches itself thousands of
    // times a step.
    HearStays(_state == State::Dragged);
    statusChanged.Raise(_state);
}

void AdultCreature::OnResume() {
    // Only a hidden world stopped anything: Home then Play leaves every walk and visit as it was.
    if (!stopped_) return;
    stopped_ = false;
    SetStatus(state);
    // Hiding the world also stopped the wait before the next meal may leave trash; without this an adult
    // that was in it would never drop trash again.
    if (!canSpawnTrash && !trashGen_) trashGen_ = StartRoutine(TrashGen());
}

// State machine.

void AdultCreature::CancelAllActions() {
    for (hk::RoutineHandle* handle :
         {&happinessLoss_, &feeding, &interacting, &movement, &sleeping, &falling})
        handle->Stop();
    // A sleep cut short (a minigame, a meeting) must not leave its countdown hanging over the adult;
    // going back to sleep shows it again.
    sleepTimer->SetActive(false);
}

void AdultCreature::StatusChangeListener(State _state) {
    CancelAllActions();
    using Anim = AnimationStates;
    switch (_state) {
        case State::Idle:
        case State::Dragged:
        case State::Breeding:
            break;
        case State::FreeRoam:
            happinessLoss_ = StartRoutine(DecreaseHappiness());
            StartMove();
            break;
        case State::Sleeping:
            if (InteractableObject* bed = playObject.Get()) bed->PlayAudio();
            StartSleep();
            break;
        case State::Gossiping:
            StartGossip();
            SetAnimationState(Anim::Happy, true, 1.0f);
            break;
        case State::Falling:
            falling = StartRoutine(Falling());
            break;
        case State::Feeding:
            Feed();
            break;
        case State::Playing:
            if (InteractableObject* object = playObject.Get()) object->PlayAudio();
            StartUse();
            break;
    }
}

// The object decides what its use is: a state of the adult's own, or a seat of a ride.
void AdultCreature::InteractWithObject() {
    if (InteractableObject* object = interactableObject.Get()) object->Welcome(*this);
}

void AdultCreature::Use(InteractableObject& _object, State _state) {
    playObject = _object;
    SetStatus(_state);
}

void AdultCreature::OnAnimationComplete(hk::TrackEntry& _entry) {
    Creature::OnAnimationComplete(_entry);
    if (InteractableObject* object = interactableObject.Get())
        object->OnOccupantAnimationComplete(*this, _entry);
}

// Happiness.

hk::Routine AdultCreature::DecreaseHappiness() {
    const auto& objects = GameManager::Instance().interactableObjects;
    const hk::Ref<InteractableObject> bed = objects.size() > kBedIndex ? objects[kBedIndex] : nullptr;
    const auto unpacked = [bed] { return bed && !bed->packed; };
    // The bed may be unpacked while the adult roams, and at launch it restores its unpacked look only
    // after the adults have set off: until then, roaming tires nobody.
    if (!unpacked()) co_await hk::Wait::Until(unpacked);
    while (happiness > 0.0f && state != State::Sleeping && unpacked()) {
        canSleep = false;
        happiness -= 1.0f;
        co_await hk::Wait::Seconds(1.0);
    }
    if (unpacked()) canSleep = true;
}

// Trash.

hk::Routine AdultCreature::TrashGen() {
    for (int second = 0; second < kTrashDelaySeconds; ++second) co_await hk::Wait::Seconds(1.0);
    canSpawnTrash = true;
}

void AdultCreature::GenerateTrash() {
    canSpawnTrash = false;
    GameManager& game = GameManager::Instance();
    if (!trash.empty()) {
        const int pick = GetRandom().Range(0, static_cast<int>(trash.size()));
        const hk::Vec2 spot = position;
        hk::GameObject& item = GetRuntime().Instantiate(trash[static_cast<size_t>(pick)], game.floor.Get(),
                                                        [&](hk::GameObject& _o) {
                                                            _o.SetLocalPosition(spot);
                                                            _o.SetLocalScale({1.0f, 1.0f});
                                                        });
        game.activeTrash.emplace_back(item);
    }
    trashGen_ = StartRoutine(TrashGen());
}

// Gossip.

void AdultCreature::StopGossip() {
    // The end of a conversation reaches everybody it listed; an adult that went on to something else
    // meanwhile (seated in the breeding machine, say) stays at it.
    if (state == State::Gossiping) SetStatus(State::FreeRoam);
    gossipStats.hasSpoke = false;
}

}  // namespace herd
