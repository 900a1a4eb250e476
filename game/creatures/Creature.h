// What every form of a creature shares: which record it belongs to, its skin, where it was placed, its
// form and its behaviour state. Each form (egg, baby, adult) derives from it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace herd {

class Creature : public hk::Component {
public:
    enum class Form { Egg = 0, Baby = 1, Adult = 2 };
    enum class State {
        Idle = 0,
        FreeRoam = 1,
        Sleeping = 2,
        Gossiping = 3,
        Dragged = 4,
        Falling = 5,
        Bathing = 6,
        Breeding = 7,
        Feeding = 8,
        Bubble = 9,
        Swing = 10,
        BallCapsule = 11,
        Skipping = 12,
        Seesaw = 13,
        FerrisWheel = 14,
        Treadmill = 15,
        Piano = 16,
        Slingshot = 17,
        BallPool = 18,
    };

    // Preset by whoever creates the creature, before it starts.
    std::string skinName;
    int ID = 0;
    // Where it was placed on the world floor; eggs and babies never move from it.
    hk::Vec2 position;
    Form form;
    State state = State::Idle;

protected:
    explicit Creature(Form _form) : form(_form) {}

    // Every form saves its record when it starts, so a new egg is stored as owned at its spot at once.
    void Start() override;
};

}  // namespace herd
