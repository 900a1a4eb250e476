// Trigger volumes and rigid bodies, stepped at a fixed rate by the runtime.
#pragma once

namespace hk {

class PhysicsWorld {
public:
    void Step(float _dt);
};

}  // namespace hk
