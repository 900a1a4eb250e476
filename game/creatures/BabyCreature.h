// The second form of every creature: a baby ("bairn") that asks for its bottle, naps for a few seconds
// after its first feed, wakes hungry, is fed again and then grows into the adult at a tap.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/creatures/Creature.h"

namespace hk {
class Image;
}  // namespace hk

namespace herd {

class BabyCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "BabyCreature";
    static constexpr const char* kFormName = "Bairn";

    enum class Stages { FeedingOne = 0, Napping = 1, FeedingTwo = 2, Grow = 3 };

    // Pictures for the speech bubble.
    struct Icons {
        std::string bottle;  // the baby wants feeding
        std::string grow;    // the baby is ready to grow
    };

    // Names in the baby's skeleton data.
    struct AnimationStates {
        static constexpr const char* Hungry = "BabyHungry";
        static constexpr const char* Nap = "Napping";
    };

    BabyCreature() : Creature(Form::Baby) {}

    Stages stage = Stages::FeedingOne;
    // Feeding and the grow tap are accepted only while true: not during the nap.
    bool canTap = false;
    // Set on the template.
    Icons icons;
    hk::Ref<hk::GameObject> speechBubble;
    hk::Ref<hk::Image> speechBubbleIcon;

    void ChangeStage(Stages _stage);
    // The feeding step: baby food dropped on the baby, and the end of the nap.
    void OnTap();
    // A tap on the baby: feeds it when the bottle was tapped first, and grows it up once it has been fed
    // twice.
    void ActualTap();
    // A nap still running goes on by itself; a nap that hiding the world stopped sleeps what was left of it.
    void OnResume() override;

    // Baby food carried onto the baby is handed to it, so that letting go feeds it.
    void OnTriggerEnter(hk::TriggerBox& _other) override;

    // Asking for its bottle, and able to take it now.
    bool Hungry() const { return canTap && (stage == Stages::FeedingOne || stage == Stages::FeedingTwo); }
    // How long it has asked for its bottle this time, in real time spent in the world.
    float HungrySeconds() const { return hungryFor_; }

protected:
    void Start() override;
    void Update() override;

private:
    hk::Routine NapTime();

    // Seconds napped so far; never reset, so a resumed nap only sleeps the seconds left.
    float timer = 0.0f;
    int napTime = 4;
    float hungryFor_ = 0.0f;
    hk::RoutineHandle nap_;
    hk::Subscription tapped_;
};

}  // namespace herd
