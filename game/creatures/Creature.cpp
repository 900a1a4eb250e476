/*
 * Holds what the egg, baby and adult forms have in common, all of it tied to ID, the index of a
 * record in the game manager's list. Pointer callbacks become events that a derived form
 * subscribes to, and animator events become virtual handlers. Growing up builds a new object from
 * a template, copies the identity into it, swaps it into the active list and destroys the old one.
 * The methods use anims and audioSource directly, so a form runs ExpectWired before its first use
 * of them.
 */
#include "game/creatures/Creature.h"

#include <cassert>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {
constexpr const char* kUnknownRecordWarning = "Creature has no record in the game manager: ";
constexpr const char* kNameStart = "Unicorn ";
constexpr const char* kNameFormSeparator = " - ";
constexpr int kPickedUpClips = 2;
}  // namespace

CreatureData* Creature::Record() const {
    auto& records = GameManager::Instance().creatures;
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With 3
    // records, IDs 0 to 2 pass and 3 gets the warning.
    if (ID < 0 || static_cast<size_t>(ID) >= records.size()) {
        GetLog().Warning(kUnknownRecordWarning + Object().Name());
        return nullptr;
    }
    // Points at the game manager's own element, not a copy, so what a caller writes here changes
    // the stored record.
    return &records[static_cast<size_t>(ID)];
}

void Creature::Rename(std::string_view _formName) {
    Object().SetName(kNameStart + std::to_string(ID) + kNameFormSeparator + std::string(_formName));
}

void Creature::ExpectWired() const {
    // The string literal is always true and only adds its text to the failure message. Builds with
    // NDEBUG defined leave the check out.
    assert(anims && audioSource && "a creature needs its anims and audioSource");
}

void Creature::Start() {
    anims->SetSkin(skinName);
    // Every form's own player obeys the sound-effect switch from its first sound.
    AudioManager::Instance().AddSFXAudio(audioSource);
    // Without a record there is nothing to save, and Record has already logged the warning.
    if (CreatureData* record = Record()) record->SaveData();
}

// Animation.

void Creature::SetAnimationState(std::string_view _state, bool _loop, float _timeScale) {
    anims->State().SetAnimation(0, _state, _loop);
    anims->SetTimeScale(_timeScale);
}

// At the default scale of 0 the animator's time stands still until a later call sets another
// scale, as SetAnimationState does.
void Creature::PlayEmptyAnimation(float _timeScale) {
    anims->State().SetEmptyAnimation(0, 0.0f);
    anims->SetTimeScale(_timeScale);
}

void Creature::SubscribeAnimationHandlers() {
    // Subscriptions from an earlier call are dropped first, so the list holds one per event
    // however often this runs.
    animationListeners_.clear();
    hk::AnimationState& events = anims->State();
    animationListeners_.push_back(events.start.Add([this](hk::TrackEntry& _e) { OnAnimationStart(_e); }));
    animationListeners_.push_back(
        events.interrupt.Add([this](hk::TrackEntry& _e) { OnAnimationInterrupt(_e); }));
    animationListeners_.push_back(events.end.Add([this](hk::TrackEntry& _e) { OnAnimationEnd(_e); }));
    animationListeners_.push_back(events.dispose.Add([this](hk::TrackEntry& _e) { OnAnimationDispose(_e); }));
    animationListeners_.push_back(
        events.complete.Add([this](hk::TrackEntry& _e) { OnAnimationComplete(_e); }));
}

void Creature::OnAnimationStart(hk::TrackEntry& _entry) {
    animRunning = true;
    GetLog().Write(std::string(kAnimationStartLog) + _entry.AnimationName());
}

// Interrupt, end and dispose leave animRunning alone: only the start and complete handlers change
// it here.
void Creature::OnAnimationInterrupt(hk::TrackEntry& _entry) {
    GetLog().Write(std::string(kAnimationInterruptLog) + _entry.AnimationName());
}

void Creature::OnAnimationEnd(hk::TrackEntry& _entry) {
    GetLog().Write(std::string(kAnimationEndLog) + _entry.AnimationName());
}

void Creature::OnAnimationDispose(hk::TrackEntry& _entry) {
    GetLog().Write(std::string(kAnimationDisposeLog) + _entry.AnimationName());
}

void Creature::OnAnimationComplete(hk::TrackEntry& _entry) {
    animRunning = false;
    GetLog().Write(std::string(kAnimationCompleteLog) + _entry.AnimationName());
}

// Touch.

void Creature::OnPointerDown(const hk::PointerEventData& _event) { onGrab.Raise(_event); }
void Creature::OnPointerClick(const hk::PointerEventData& /*_event*/) { onTap.Raise(); }
void Creature::OnPointerUp(const hk::PointerEventData& /*_event*/) { onRelease.Raise(); }
void Creature::OnDrag(const hk::PointerEventData& _event) { onDrag.Raise(_event); }

// Growing up.

void Creature::Upgrade(const hk::Template& _nextLevel) {
    // Already replaced this frame (two cycle ends in one long frame): growing twice would skip a form.
    if (Object().DestroyQueued()) return;
    // Looked up before anything is made, so a creature without a record stays as it is.
    CreatureData* record = Record();
    if (!record) return;
    // The level is the form it grows into, whatever was stored before.
    record->currentLevel = static_cast<int>(form) + 1;
    // Saved before the new object exists. A baby, form 1, now has level 2, which is Adult's value.
    record->SaveData();

    GameManager& game = GameManager::Instance();
    hk::GameObject* floor = game.floor.Get();
    // The new object is the floor's child, so its rotation is stored relative to the floor: 30 in
    // the world on a floor turned by 10 gives 20. Without a floor the world rotation is used as it
    // stands.
    const float rotation = Object().WorldRotation() - (floor ? floor->WorldRotation() : 0.0f);
    // The callback fills in ID and skinName before the new creature starts, because Start applies
    // the skin and finds the record by ID.
    hk::GameObject& next = GetRuntime().Instantiate(_nextLevel, floor, [&](hk::GameObject& _o) {
        if (auto* c = _o.GetComponent<Creature>()) {
            c->ID = ID;
            c->position = position;
            c->skinName = skinName;
        }
        _o.SetLocalPosition(position);
        _o.SetLocalRotation(rotation);
        _o.SetLocalScale({1.0f, 1.0f});
    });

    // The old form leaves the list before the new one joins and is announced, so listeners to
    // creatureAppeared find just the new one there.
    std::erase_if(game.activeCreatures, [this](const hk::Ref<Creature>& _c) { return _c.Get() == this; });
    if (Creature* grown = next.GetComponent<Creature>()) {
        game.activeCreatures.emplace_back(grown);
        game.creatureAppeared.Raise(*grown);
    }
    // Comes last because the steps above still read this object's members. Once queued, it makes a
    // further Upgrade return at the first check.
    GetRuntime().Destroy(Object());
}

// Sound.

void Creature::PlayClip(const hk::ClipPtr& _clip) {
    audioSource->SetClip(_clip);
    audioSource->Play();
}

void Creature::PlayPickedUp() {
    AudioManager& audio = AudioManager::Instance();
    // A draw of 0 plays pickedUp1 and any other draw pickedUp2, so a third clip needs a change
    // here as well as in kPickedUpClips.
    PlayClip(GetRandom().Range(0, kPickedUpClips) == 0 ? audio.pickedUp1 : audio.pickedUp2);
}

void Creature::PlayHappy() { PlayClip(AudioManager::Instance().happy); }
void Creature::PlayHatched() { PlayClip(AudioManager::Instance().hatched); }
void Creature::PlayEating() { PlayClip(AudioManager::Instance().eating); }
void Creature::PlaySleep() { PlayClip(AudioManager::Instance().sleep); }

// Stops the player whichever clip it held, and leaves the sleep clip set on it.
void Creature::StopSleep() {
    audioSource->SetClip(AudioManager::Instance().sleep);
    audioSource->Stop();
}

}  // namespace herd
