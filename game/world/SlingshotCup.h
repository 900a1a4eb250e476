// The slingshot's cup: it follows the finger that pulls it, tilting away from its rest position, and when
// let go springs back in a tenth of a second along a curve that swings past the rest position, then lets
// the adult sitting in it fly (fall speed +1000 for a pull to the left, −1000 otherwise).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class AdultCreature;
class InteractableObject;

class SlingshotCup : public hk::Component,
                     public hk::IPointerDownHandler,
                     public hk::IBeginDragHandler,
                     public hk::IDragHandler,
                     public hk::IEndDragHandler {
public:
    static constexpr float kFling = 1000.0f;
    static constexpr float kSpringSeconds = 0.1f;

    hk::Ref<InteractableObject> parent;
    hk::Ref<AdultCreature> collidedObj;
    hk::Vec2 startPos;
    hk::Vec2 dragOffset;
    float curveStrength = 5.0f;
    float angle = 0.0f;

    void OnPointerDown(const hk::PointerEventData& _event) override;
    void OnBeginDrag(const hk::PointerEventData& /*_event*/) override {}
    void OnDrag(const hk::PointerEventData& _event) override { SetDragPosition(_event); }
    void OnEndDrag(const hk::PointerEventData& _event) override;
    void SetDragPosition(const hk::PointerEventData& _event);

    // The angle in degrees between two positions taken as vectors from the slingshot's origin.
    static float Angle(hk::Vec2 _a, hk::Vec2 _b);

private:
    // Where the finger is, in the cup's parent's units.
    hk::Vec2 FingerAt(const hk::PointerEventData& _event) const;
    hk::Routine Fire();

    hk::RoutineHandle fire_;
};

}  // namespace herd
