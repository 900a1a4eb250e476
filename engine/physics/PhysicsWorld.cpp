#include "engine/physics/PhysicsWorld.h"

namespace hk {

void PhysicsWorld::Step(float /*_dt*/) {}

}  // namespace hk
