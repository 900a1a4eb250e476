#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace hk {

Rigidbody::~Rigidbody() {
    if (index_ != kNoIndex) GetRuntime().Physics().Remove(*this);
}

void Rigidbody::OnEnable() { GetRuntime().Physics().Add(*this); }

void Rigidbody::OnDisable() { GetRuntime().Physics().Remove(*this); }

void Rigidbody::Integrate(Vec2 _gravity, float _dt) {
    if (kinematic_) return;
    // Velocity first, then position: a body let go from rest has moved after its first step.
    if (useGravity_) velocity_ += _gravity * _dt;
    GameObject& o = Object();
    if (o.Parent())
        o.SetWorldPosition(o.WorldPosition() + velocity_ * _dt);
    else
        o.SetLocalPosition(o.LocalPosition() + velocity_ * _dt);
}

}  // namespace hk
