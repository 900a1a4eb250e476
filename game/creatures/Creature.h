// What every form of a creature shares: which record it belongs to, its skin, where it was placed, its
// form and its behaviour state, the touches that reach it, its skeleton and its own sound player, and the
// step from one form to the next. Each form (egg, baby, adult) derives from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/PointerEvents.h"

namespace hk {
class AudioPlayer;
class SkeletonAnimator;
class TrackEntry;
}  // namespace hk

namespace herd {

class CreatureData;

class Creature : public hk::Component,
                 public hk::IPointerDownHandler,
                 public hk::IPointerClickHandler,
                 public hk::IPointerUpHandler,
                 public hk::IPointerExitHandler,
                 public hk::IPointerEnterHandler,
                 public hk::IDragHandler,
                 public hk::IBeginDragHandler,
                 public hk::IEndDragHandler {
public:
    enum class Form { Egg = 0, Baby = 1, Adult = 2 };
    enum class State {
        Idle = 0,
        FreeRoam = 1,
        Sleeping = 2,
        Gossiping = 3,
        Dragged = 4,
        Falling = 5,
        Breeding = 7,
        Feeding = 8,
        // Using a play object other than the bed: what it does is the object's (AdultCreature::playObject).
        Playing = 9,
    };

    // The animation handlers' log lines, each followed by the animation's name.
    static constexpr std::string_view kAnimationStartLog = "Animation Start: ";
    static constexpr std::string_view kAnimationInterruptLog = "Animation Interrupt: ";
    static constexpr std::string_view kAnimationEndLog = "Animation End: ";
    static constexpr std::string_view kAnimationDisposeLog = "Animation Dispose: ";
    static constexpr std::string_view kAnimationCompleteLog = "Animation Complete: ";
    // Skeletons are made large and shown at this scale, wherever a creature is drawn.
    static constexpr float kSkeletonScale = 0.15f;

    // Preset by whoever creates the creature, before it starts.
    std::string skinName;
    int ID = 0;
    // Where it was placed on the world floor; eggs and babies never move from it.
    hk::Vec2 position;
    Form form;
    State state = State::Idle;
    // Set on the template. The skeleton is also what touches hit.
    hk::Ref<hk::SkeletonAnimator> anims;
    hk::Ref<hk::AudioPlayer> audioSource;

    // Plays _state on track 0; the time scale is the whole animator's, so it also changes what plays later.
    void SetAnimationState(std::string_view _state, bool _loop = true, float _timeScale = 1.0f);
    void PlayEmptyAnimation(float _timeScale = 0.0f);

    // Replaces this creature by its next form, made from _nextLevel at the same spot with the same record
    // and skin, and saves the record's new level.
    void Upgrade(const hk::Template& _nextLevel);
    // Play has come back to the world: restart what hiding the world stopped.
    virtual void OnResume() {}

    void PlayPickedUp();
    void PlayHappy();
    void PlayHatched();
    void PlayEating();
    void PlaySleep();
    void StopSleep();

    // True from an animation's start event to its complete event (for the forms that listen to them).
    bool AnimRunning() const { return animRunning; }

    void OnPointerDown(const hk::PointerEventData& _event) override;
    void OnPointerClick(const hk::PointerEventData& _event) override;
    void OnPointerUp(const hk::PointerEventData& _event) override;
    void OnPointerExit(const hk::PointerEventData& /*_event*/) override {}
    void OnPointerEnter(const hk::PointerEventData& /*_event*/) override {}
    void OnDrag(const hk::PointerEventData& _event) override;
    void OnBeginDrag(const hk::PointerEventData& /*_event*/) override {}
    void OnEndDrag(const hk::PointerEventData& /*_event*/) override {}

    virtual void OnAnimationStart(hk::TrackEntry& _entry);
    virtual void OnAnimationInterrupt(hk::TrackEntry& _entry);
    virtual void OnAnimationEnd(hk::TrackEntry& _entry);
    virtual void OnAnimationDispose(hk::TrackEntry& _entry);
    virtual void OnAnimationComplete(hk::TrackEntry& _entry);

protected:
    explicit Creature(Form _form) : form(_form) {}

    // Sets the skin and saves the record, so a new egg is stored as owned at its spot at once. Each form
    // calls it from its own start.
    void Start() override;
    // Stops a miswired creature, naming what it lacks: each form checks first, before it animates.
    void ExpectWired() const;

    // Has the animator's events call the five handlers above (their most derived versions).
    void SubscribeAnimationHandlers();
    // The record this creature belongs to, or nullptr (with a warning) when the game manager has none.
    CreatureData* Record() const;
    // The object's name for its form: "Unicorn 3 - Egg" for the egg of record 3.
    void Rename(std::string_view _formName);

    hk::Event<> onTap;
    hk::Event<const hk::PointerEventData&> onDrag;
    hk::Event<const hk::PointerEventData&> onGrab;
    hk::Event<> onRelease;
    bool animRunning = false;

private:
    void PlayClip(const hk::ClipPtr& _clip);

    std::vector<hk::Subscription> animationListeners_;
};

}  // namespace herd
