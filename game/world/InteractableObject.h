// A play object in the world. It starts locked (its object hidden), is unlocked into a gift box, and is
// unpacked for good by a tap on the box. Once unpacked it seats one creature at a time: the kinds without
// a class of their own are used by the creature's own timed use, the others run their visits themselves
// (their subclasses).
//
// The use contract, object side. An adult may take the object while Accepts(adult) holds; it takes it
// with Occupy(), and Welcome() starts the use: the adult's own timed use under creatureAnchorPoint, or a
// visit the object drives itself (DrivesVisit). A timed use ends with FinishUse(release animation); a
// creature that leaves the object's trigger area frees it as well. Each kind is registered once
// (PlayObjectKinds) with its looks, layout and use.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/world/GiftWrapped.h"

namespace hk {
class SkeletonAnimator;
class SkeletonData;
class TrackEntry;
class TriggerBox;
}  // namespace hk

namespace herd {

class AdultCreature;
class PlayObjectLooks;
struct PlayObjectKind;

class InteractableObject : public hk::Component, public hk::IPointerClickHandler, public GiftWrapped {
public:
    // Contacts tell play objects apart by this tag.
    static constexpr const char* kTag = "InteractableObject";
    // The animation handlers' log lines, each followed by the animation's name.
    static constexpr std::string_view kAnimationStartLog = "Animation Start: ";
    static constexpr std::string_view kAnimationInterruptLog = "Animation Interrupt: ";
    static constexpr std::string_view kAnimationEndLog = "Animation End: ";
    static constexpr std::string_view kAnimationDisposeLog = "Animation Dispose: ";
    static constexpr std::string_view kAnimationCompleteLog = "Animation Complete: ";
    // The kind this object was built as; the world builder sets it.
    const PlayObjectKind* kind = nullptr;
    // The next of the kind's tap steps.
    int clicks = 0;
    // The creature occupying the object, and whether one does.
    hk::Ref<hk::GameObject> collidedObj;
    bool collided = false;
    // Seconds a creature's use of the object lasts.
    int interactionTime = 0;
    // The seated creature is placed under it at local position zero; the world builder makes it before
    // the kind's parts are built.
    hk::Ref<hk::GameObject> creatureAnchorPoint;
    hk::Ref<hk::SkeletonAnimator> anims;
    // The object itself, shown once unpacked.
    hk::Ref<hk::GameObject> interactObj;
    // Raised by the creature's side when it seats a creature on an object that runs the visit itself.
    hk::Event<> onCollide;

    // The kind this object was built as.
    const PlayObjectKind& Kind() const;

    // The use contract.
    bool Accepts() const { return !packed && !collidedObj && !collided; }
    // Whether this adult may take the object now.
    virtual bool Accepts(const AdultCreature& /*_adult*/) const { return Accepts(); }
    virtual void Occupy(hk::GameObject& _creature);
    // A roaming adult that takes the object uses it without rolling for it first.
    virtual bool UsedWithoutRoll() const { return false; }
    // The adult that took the object starts using it: dropped on it, or a roaming adult's roll passed.
    virtual void Welcome(AdultCreature& _adult);
    // The object runs a seated adult's visit itself and releases it at the end.
    virtual bool DrivesVisit() const { return false; }
    // The object seats its riders itself (a ride's seats), rather than under its anchor.
    virtual bool SeatsRiders() const { return false; }
    // A visit under way that the object carries on by itself when the world shows again: its rider does not
    // start it over.
    virtual bool VisitUnderWay() const { return false; }
    // The child picks up _adult, who is using the object: whether it may be lifted off now. An object that
    // lets it go frees what it held for it.
    virtual bool LiftOff(AdultCreature& _adult);
    // An animation of the adult using the object completed.
    virtual void OnOccupantAnimationComplete(AdultCreature& /*_adult*/, hk::TrackEntry& /*_entry*/) {}
    // Puts _o on a bone of the skeleton and keeps it there as the skeleton plays.
    static void PinToBone(hk::GameObject& _o, hk::SkeletonAnimator& _animator, const char* _bone);
    // The world builder adds the kind's own parts (seats, keys, bubble, cup) under the shown object.
    virtual void BuildParts(hk::GameObject& /*_shown*/, const PlayObjectLooks& /*_looks*/) {}
    // Ends a timed use: the running animation finishes at once, the release animation plays, and the
    // object is free again.
    void FinishUse(std::string_view _releaseState, bool _loop, float _timeScale);
    // Frees the object: no occupant, the tap steps back at the start, its sound stopped.
    void Vacate();
    // The kind's loop while the object is in use.
    void PlayAudio();
    void StopAudio();

    void SetAnimationState(std::string_view _state, bool _loop = true, float _timeScale = 1.0f);
    static void SetAnimationState(hk::SkeletonAnimator& _animator, std::string_view _state, bool _loop = true,
                                  float _timeScale = 1.0f);
    void ResetAnim();
    void PlayEmptyAnimation(float _timeScale = 0.0f);

    void OnPointerClick(const hk::PointerEventData& _event) override;
    // The next of the kind's tap steps; kinds without any ignore taps.
    void PointerClick();

    // The occupant leaving the area frees the object, unless it is on a visit the object drives: that rider
    // keeps its object for the whole visit, wherever the visit carries it (a bubble, a pulled cup).
    void OnTriggerExit(hk::TriggerBox& _other) override;

    virtual void OnAnimationStart(hk::TrackEntry& _entry);
    virtual void OnAnimationInterrupt(hk::TrackEntry& _entry);
    virtual void OnAnimationEnd(hk::TrackEntry& _entry);
    virtual void OnAnimationDispose(hk::TrackEntry& _entry);
    virtual void OnAnimationComplete(hk::TrackEntry& _entry);

protected:
    void Start() override;
    const hk::GameObject& WrappedObject() const override { return Object(); }
    hk::GameObject* Contents() const override { return interactObj.Get(); }
    // Whatever waits for the kind to be opened hears of it.
    void OnUnpacked() override;
    // The adult now using the object (its first seat), if any.
    AdultCreature* Occupant() const;

private:
    void LogAnimation(std::string_view _what, const hk::TrackEntry& _entry);

    hk::Subscription animationCompleted_;
};

}  // namespace herd
