#include "game/world/SlingshotCup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/creatures/AdultCreature.h"
#include "game/services/PWHelpers.h"
#include "game/world/InteractableObject.h"

namespace herd {

float SlingshotCup::Angle(hk::Vec2 _a, hk::Vec2 _b) {
    const float lengths = _a.Length() * _b.Length();
    if (lengths <= 1e-6f) return 0.0f;
    const float cosine = std::clamp((_a.x * _b.x + _a.y * _b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

// The finger's point in the space the cup moves in, so the cup stays under the finger wherever the world
// is panned or scaled.
hk::Vec2 SlingshotCup::FingerAt(const hk::PointerEventData& _event) const {
    const hk::GameObject* space = Object().Parent();
    return space ? space->InverseTransformPoint(_event.worldPosition) : _event.worldPosition;
}

void SlingshotCup::OnPointerDown(const hk::PointerEventData& _event) {
    if (fire_) return;  // still springing back
    startPos = Object().LocalPosition();
    dragOffset = FingerAt(_event) - startPos;
    collidedObj.Reset();
    // Only an adult seated in the cup is flung; one that took the slingshot and walked on is not.
    if (parent && parent->collidedObj)
        if (AdultCreature* adult = parent->collidedObj->GetComponent<AdultCreature>();
            adult && adult->playObject.Get() == parent.Get())
            collidedObj = *adult;
}

void SlingshotCup::SetDragPosition(const hk::PointerEventData& _event) {
    if (fire_) return;
    const hk::Vec2 at = FingerAt(_event) - dragOffset;
    Object().SetLocalPosition(at);
    angle = Angle(at, startPos);
    const bool pulledLeft = at.x < 0.0f;
    Object().SetLocalRotation(pulledLeft ? -angle : angle);
    if (AdultCreature* adult = collidedObj.Get()) adult->xVelocity = pulledLeft ? kFling : -kFling;
}

void SlingshotCup::OnEndDrag(const hk::PointerEventData& /*_event*/) {
    if (!fire_) fire_ = StartRoutine(Fire());
}

hk::Routine SlingshotCup::Fire() {
    float t = 0.0f;
    const hk::Vec2 start = Object().LocalPosition();
    const hk::Vec2 end = startPos;
    // From the cup's own position, not from the pull: it swings past the rest position before settling.
    const hk::Vec2 control = end - start * curveStrength;
    while (t < kSpringSeconds) {
        t += GetTime().deltaTime;
        Object().SetLocalPosition(
            Plumwick::PWHelpers::QuadraticLinearInterpolation(start, control, end, t / kSpringSeconds));
        co_await hk::Wait::NextFrame();
    }
    if (AdultCreature* adult = collidedObj.Get()) {
        adult->Fling(adult->xVelocity);
        // A far pull has taken the rider out of the slingshot's area already: no leaving frees it then.
        if (parent && parent->collidedObj == &adult->Object()) parent->Vacate();
    }
    Object().SetLocalRotation(0.0f);
    collidedObj.Reset();
}

}  // namespace herd
