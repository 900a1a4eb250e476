#include "game/creatures/Food.h"

#include "engine/physics/TriggerBox.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"

namespace herd {

void Food::OnBeginDrag(const hk::PointerEventData& _event) {
    SetPivot(kDragPivot);
    Draggable::OnBeginDrag(_event);
}

void Food::OnEndDrag(const hk::PointerEventData& _event) {
    // Where the food was let go, before it snaps back to its place.
    hk::GameObject* underneath = CreatureUnderneath();
    Draggable::OnEndDrag(_event);
    // A creature that stood over the food's place since before the drag began never felt it arrive, so
    // the drop also feeds whatever the food overlaps now.
    if (hk::GameObject* creature = collidedObj ? collidedObj.Get() : underneath) Feed(*creature);
    ClearCollision();
}

hk::GameObject* Food::CreatureUnderneath() const {
    const auto* box = Object().GetComponent<hk::TriggerBox>();
    if (!box) return nullptr;
    const Creature::Form eater = foodType == FoodType::Baby ? Creature::Form::Baby : Creature::Form::Adult;
    for (const auto& creature : GameManager::Instance().activeCreatures) {
        if (!creature || creature->form != eater || !creature->Object().ActiveInHierarchy()) continue;
        const auto* body = creature->Object().GetComponent<hk::TriggerBox>();
        if (body && body->Registered() && body->WorldBounds().Overlaps(box->WorldBounds()))
            return &creature->Object();
    }
    return nullptr;
}

// Held for a tap, the item shows a little bigger.
constexpr float kHeldScale = 1.2f;

void Food::OnPointerClick(const hk::PointerEventData& /*_event*/) { HoldForTap(!heldForTap); }

void Food::HoldForTap(bool _held) {
    heldForTap = _held;
    const float scale = _held ? kHeldScale : 1.0f;
    Object().SetLocalScale({scale, scale});
}

bool Food::FeedByTap(hk::GameObject& _creature) {
    if (!heldForTap || !Object().ActiveInHierarchy()) return false;
    HoldForTap(false);
    Feed(_creature);
    return true;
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
    rect.SetPivot(_pivot);
    if (auto* box = Object().GetComponent<hk::TriggerBox>()) box->SetOffset(rect.LocalRect().Center());
}

void Food::Feed(hk::GameObject& _creature) {
    switch (foodType) {
        case FoodType::Baby:
            // A napping or fully fed baby ignores it.
            if (auto* baby = _creature.GetComponent<BabyCreature>()) baby->OnTap();
            break;
        case FoodType::Adult:
            // An adult that took a play object after the food reached it is busy with the object: feeding
            // it then would cut the use short and leave the object and the adult half used.
            if (auto* adult = _creature.GetComponent<AdultCreature>(); adult && !adult->interactableObject)
                adult->SetStatus(Creature::State::Feeding);
            break;
    }
}

}  // namespace herd
