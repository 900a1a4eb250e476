// The first form of every creature: an egg that counts down in its speech bubble, asks for an advert to
// halve the wait when tapped too early, and once ready hatches after a few taps into the baby.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/creatures/Creature.h"

namespace hk {
class Image;
class Text;
}  // namespace hk

namespace herd {

class EggCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "EggCreature";
    static constexpr const char* kFormName = "Egg";

    // Names in the egg's skeleton data.
    struct AnimationStates {
        static constexpr const char* Dance = "EggDance1";
        static constexpr const char* Jump = "EggJump1";
        static constexpr const char* Jump2 = "EggJump2";
        static constexpr const char* Hatch = "EggToBaby";
    };
    // The hatching sparkles' own animation, played on their own animator.
    static constexpr const char* kEffectAnimation = "Eggtobaby";
    static constexpr int kEffectTrack = 1;

    static constexpr const char* kAdvertTitle = "Watch Ad";
    static constexpr const char* kAdvertDescription = "Watch an advert to halve the wait time";

    EggCreature() : Creature(Form::Egg) {}

    // Set when the countdown has ended; taps count only from then on.
    bool canHatch = false;
    // Seconds the countdown lasts; preset from the record's hatch time.
    float timeToHatch = 0.0f;
    // Seconds counted so far; each whole second is saved, so a relaunch goes on from there. Preset from
    // the saved count.
    float timer = 0.0f;
    int timesToTap = 3;
    int timesTapped = 0;
    // Set on the template.
    hk::Ref<hk::GameObject> speechBubble;
    hk::Ref<hk::Text> timerTxt;
    hk::Ref<hk::Image> timerBarImg;
    hk::Ref<hk::SkeletonAnimator> vfxAnims;

    void OnTap();
    void OnAnimationComplete(hk::TrackEntry& _entry) override;
    // A watched advert's reward: half the wait left goes.
    void HalveWait();
    // A countdown still running goes on by itself, and an egg that is already ready keeps doing what it
    // was doing; only a countdown that hiding the world stopped is started again.
    void OnResume() override;

protected:
    void Start() override;

private:
    hk::Routine HatchCountdown();
    void Hatch();
    void ShowTimeLeft();
    // Saves the whole seconds counted when they moved on.
    void SaveTimer();

    hk::RoutineHandle countdown_;
    int savedSeconds_ = -1;
    hk::Subscription tapped_;
};

}  // namespace herd
