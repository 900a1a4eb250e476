/*
 * Passes a routed click on to onClick while the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace hk {

void Button::OnPointerClick(const PointerEventData& /*_event*/) {
    if (!IsActiveAndEnabled() || !Interactable()) return;
    onClick.Raise();
}

}  // namespace hk
