#include "game/creatures/Food.h"

#include "engine/physics/TriggerBox.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"

namespace herd {

void Food::OnBeginDrag(const hk::PointerEventData& _event) {
    SetPivot(kDragPivot);
    Draggable::OnBeginDrag(_event);
}

void Food::OnEndDrag(const hk::PointerEventData& _event) {
    Draggable::OnEndDrag(_event);
    if (collided) FeedRecordedCreature();
    ClearCollision();
}

void Food::SnapBack() {
    Draggable::SnapBack();
    SetPivot(kRestPivot);
}

void Food::OnTriggerExit(hk::TriggerBox& _other) {
    if (collidedObj && &_other.Object() == collidedObj.Get()) ClearCollision();
}

void Food::SetPivot(hk::Vec2 _pivot) {
    hk::RectTransform& rect = hk::RectTransform::On(Object());
    rect.pivot = _pivot;
    if (auto* box = Object().GetComponent<hk::TriggerBox>()) box->SetOffset(rect.LocalRect().Center());
}

void Food::FeedRecordedCreature() {
    hk::GameObject* creature = collidedObj.Get();
    if (!creature) return;  // grew up or went away while the food hovered over it
    switch (foodType) {
        case FoodType::Baby:
            // A napping or fully fed baby ignores it.
            if (auto* baby = creature->GetComponent<BabyCreature>()) baby->OnTap();
            break;
        case FoodType::Adult:
            // An adult that took a play object after the food reached it is busy with the object: feeding
            // it then would cut the use short and leave the object and the adult half used.
            if (auto* adult = creature->GetComponent<AdultCreature>(); adult && !adult->interactableObject)
                adult->SetStatus(Creature::State::Feeding);
            break;
    }
}

}  // namespace herd
