#include "engine/physics/TriggerBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace hk {

TriggerBox::~TriggerBox() {
    // Normally OnDestroy has already reported and dropped everything; this only keeps the world from
    // holding on to a box that went away some other way.
    if (Registered() || contactCount_ > 0) GetRuntime().Physics().Forget(*this, false);
}

Aabb TriggerBox::WorldBounds() const {
    const Affine world = Object().WorldMatrix();
    const Vec2 centre = world.Apply(offset_);
    const Vec2 scale = world.Scale();
    const Vec2 half{std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f};
    return {centre - half, centre + half};
}

void TriggerBox::OnEnable() { GetRuntime().Physics().Add(*this); }

void TriggerBox::OnDisable() { GetRuntime().Physics().Remove(*this); }

void TriggerBox::OnDestroy() { GetRuntime().Physics().Forget(*this, true); }

}  // namespace hk
