// The last form of every creature: an adult that roams the world.
#pragma once

#include "engine/core/Event.h"
#include "game/creatures/Creature.h"

namespace herd {

class AdultCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "AdultCreature";
    static constexpr const char* kFormName = "Adult";

    // The adult's animation names.
    struct AnimationStates {
        static constexpr const char* Carry = "Carry";
        static constexpr const char* Dance1 = "DanceAnimation1";
        static constexpr const char* Dance2 = "DanceAnimation2";
        static constexpr const char* Dance3 = "DanceAnimation3";
        static constexpr const char* Dance4 = "DanceAnimation4";
        static constexpr const char* Dance5 = "DanceAnimation5";
        static constexpr const char* Dance6 = "DanceAnimation6";
        static constexpr const char* Dance7 = "DanceAnimation7";
        static constexpr const char* Feed = "Feeding Animation";
        static constexpr const char* Happy = "Happy";
        static constexpr const char* Jump = "JumpingAnimation";
        static constexpr const char* Rand1 = "RandomAnimation1";
        static constexpr const char* Rand2 = "RandomAnimation3";
        static constexpr const char* Sleep = "SleepAnimation";
        static constexpr const char* Walk = "Walk";
    };

    AdultCreature() : Creature(Form::Adult) {}

    // The one way to change an adult's state; the adult's behaviour listens to statusChanged.
    void SetStatus(State _state);

protected:
    void Start() override;

    hk::Event<State> statusChanged;
};

}  // namespace herd
