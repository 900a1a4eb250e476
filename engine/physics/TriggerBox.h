// A box-shaped trigger volume. While it is active and enabled it takes part in every physics step, and every
// active component of its object is told when another box starts to overlap it (OnTriggerEnter), keeps
// overlapping it (OnTriggerStay, every step) and stops (OnTriggerExit).
//
// Size and offset are in the object's local space. The centre is the offset taken through the object's world
// transform; the extents follow the object's world scale. The sides always stay axis-aligned: rotating the
// object moves an offset centre around but does not turn the box.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Units.h"
#include "engine/physics/Aabb.h"

namespace hk {

class TriggerBox final : public Component {
public:
    TriggerBox() = default;
    explicit TriggerBox(Vec2 _size, Vec2 _offset = {}) : size_(_size), offset_(_offset) {}
    ~TriggerBox() override;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 _size) { size_ = _size; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 _offset) { offset_ = _offset; }
    // Where the box is now, in scene space.
    Aabb WorldBounds() const;
    // Taking part in the physics steps (active and enabled).
    bool Registered() const { return slot_ != kNoSlot; }

private:
    friend class PhysicsWorld;
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One scene unit square unless set.
    Vec2 size_{kCanvasUnitsPerSceneUnit, kCanvasUnitsPerSceneUnit};
    Vec2 offset_;
    uint32_t id_ = 0;  // given by the world when first registered; orders the reports
    uint32_t slot_ = kNoSlot;
    uint32_t contactCount_ = 0;
};

}  // namespace hk
