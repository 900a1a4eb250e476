// A food item of the world view: a baby bottle or adult food. The player drags it out of the menu, centred
// on the finger; let go over a creature of its own form it feeds that creature, and either way it goes
// back to its place in the menu, never used up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/creatures/Draggable.h"

namespace herd {

class Food : public Draggable, public hk::IPointerClickHandler {
public:
    enum class FoodType { Baby = 0, Adult = 1 };

    // Contacts tell food apart by this tag.
    static constexpr const char* kTag = "Food";
    // At rest the item hangs from its top-right corner; while dragged it is centred on the finger.
    static constexpr hk::Vec2 kRestPivot{1.0f, 1.0f};
    static constexpr hk::Vec2 kDragPivot{0.5f, 0.5f};

    // Set on the item.
    FoodType foodType = FoodType::Baby;

    void OnBeginDrag(const hk::PointerEventData& _event) override;
    void OnEndDrag(const hk::PointerEventData& _event) override;
    // A tap on the item holds it ready for a tap on a creature: the tap alternative to the drag for small
    // hands. A second tap on the item puts it down again.
    void OnPointerClick(const hk::PointerEventData& _event) override;
    bool HeldForTap() const { return heldForTap; }
    // A tap on a creature while the item is held for it feeds the creature, if it eats this food.
    bool FeedByTap(hk::GameObject& _creature);
    // Leaving the recorded creature, whatever it is doing, clears the record.
    void OnTriggerExit(hk::TriggerBox& _other) override;

protected:
    void SnapBack() override;

private:
    // Moves the picture about the object's position; the trigger volume goes with it, so what the
    // creatures feel is where the food shows.
    void SetPivot(hk::Vec2 _pivot);
    // The creature of the food's own form that the food overlaps now, if any.
    hk::GameObject* CreatureUnderneath() const;
    void Feed(hk::GameObject& _creature);
    void HoldForTap(bool _held);

    bool heldForTap = false;
};

}  // namespace herd
