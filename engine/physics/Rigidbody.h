// Moves its object every physics step by its velocity and, while it uses gravity, speeds that velocity up by
// the world's gravity. Velocity is in scene space, canvas units per second. A kinematic body is not moved by
// the steps at all: code places it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hk {

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 _velocity) { velocity_ = _velocity; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool _use) { useGravity_ = _use; }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool _kinematic) { kinematic_ = _kinematic; }

private:
    friend class PhysicsWorld;
    static constexpr uint32_t kNoIndex = UINT32_MAX;

    void OnEnable() override;
    void OnDisable() override;
    void Integrate(Vec2 _gravity, float _dt);

    Vec2 velocity_;
    bool useGravity_ = true;
    bool kinematic_ = false;
    uint32_t index_ = kNoIndex;
};

}  // namespace hk
