#include "game/creatures/Draggable.h"

#include "engine/ui/RectTransform.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

void Draggable::OnBeginDrag(const hk::PointerEventData& /*_event*/) {
    dragged = true;
    startPos = hk::RectTransform::On(Object()).AnchoredPosition();
}

void Draggable::OnDrag(const hk::PointerEventData& _event) { Object().SetWorldPosition(_event.worldPosition); }

void Draggable::OnEndDrag(const hk::PointerEventData& /*_event*/) {
    hk::RectTransform::On(Object()).SetAnchoredPosition(startPos);
    dragged = false;
}

void Draggable::OnTriggerExit(hk::TriggerBox& _other) {
    if (&_other != thisCollider.Get()) return;
    const auto* adult = _other.Object().GetComponent<AdultCreature>();
    if (adult && adult->state == Creature::State::FerrisWheel) return;
    ClearCollision();
}

void Draggable::ClearCollision() {
    collided = false;
    collidedObj.Reset();
    thisCollider.Reset();
}

}  // namespace herd
