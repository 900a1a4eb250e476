// A play object that seats an arriving adult on a seat of its own instead of under its anchor (the seesaw,
// the ferris wheel). The adult takes the object as it does any other, then hands itself over through
// onCollide; the ride places it and sets its state.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace herd {

class SeatingRide {
public:
    virtual ~SeatingRide() = default;

    hk::Event<hk::GameObject&> onCollide;
};

}  // namespace herd
