#include "game/creatures/Draggable.h"

#include "engine/ui/RectTransform.h"
#include "game/creatures/AdultCreature.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

void Draggable::OnBeginDrag(const hk::PointerEventData& /*_event*/) {
    // A second finger taking hold of an item already on the move must not make where it is now its place.
    if (!dragged) startPos = hk::RectTransform::On(Object()).AnchoredPosition();
    dragged = true;
}

void Draggable::OnDrag(const hk::PointerEventData& _event) {
    Object().SetWorldPosition(_event.worldPosition);
}

void Draggable::OnEndDrag(const hk::PointerEventData& /*_event*/) { SnapBack(); }

void Draggable::OnDisable() {
    if (dragged) SnapBack();
    ClearCollision();
}

void Draggable::SnapBack() {
    hk::RectTransform::On(Object()).SetAnchoredPosition(startPos);
    dragged = false;
}

void Draggable::OnTriggerExit(hk::TriggerBox& _other) {
    if (&_other != thisCollider.Get()) return;
    const auto* adult = _other.Object().GetComponent<AdultCreature>();
    if (adult && adult->playObject && adult->playObject->Kind().carriesRiderRound) return;
    ClearCollision();
}

void Draggable::ClearCollision() {
    collided = false;
    collidedObj.Reset();
    thisCollider.Reset();
}

}  // namespace herd
