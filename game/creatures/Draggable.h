// An interface item the player drags into the world: it follows the finger and snaps back to its place
// when let go. The creature it is carried onto records itself on the item, so that letting go knows whom
// the item was dropped on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class Draggable : public hk::Component,
                  public hk::IBeginDragHandler,
                  public hk::IDragHandler,
                  public hk::IEndDragHandler {
public:
    // Filled by the creature that accepts the item; cleared when the item leaves it or is dropped.
    bool collided = false;
    hk::Ref<hk::GameObject> collidedObj;
    hk::Ref<hk::TriggerBox> thisCollider;
    // True while the player drags the item.
    bool dragged = false;

    void OnBeginDrag(const hk::PointerEventData& _event) override;
    void OnDrag(const hk::PointerEventData& _event) override;
    void OnEndDrag(const hk::PointerEventData& _event) override;
    // Leaving the recorded creature clears the record, except for an adult on a ride whose seat carries
    // it out of the item's box and back.
    void OnTriggerExit(hk::TriggerBox& _other) override;

protected:
    // An item hidden in the middle of a drag (its menu closed under the other hand) hears no end of it:
    // it goes back to its place then, and forgets whom it was over.
    void OnDisable() override;
    // Back to its place in the menu; the drag is over.
    virtual void SnapBack();
    void ClearCollision();

private:
    // The anchored position the item returns to.
    hk::Vec2 startPos;
};

}  // namespace herd
