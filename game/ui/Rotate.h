// Spins its object about its own z axis: a turning decoration (a loading ring, a sun behind a prize).
#pragma once

#include "engine/core/Component.h"

namespace herd {

class Rotate : public hk::Component {
public:
    float rotationSpeed = 360.0f;  // degrees per second of game time

protected:
    void Update() override;
};

}  // namespace herd
