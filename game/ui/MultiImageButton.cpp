/*
 * Spreads a button's state colour over the pictures listed on its object, reading that list again
 * at each state change.
 */
#include "game/ui/MultiImageButton.h"

#include "engine/core/GameObject.h"

namespace herd {

bool MultiImageButton::GetGraphics() {
    // The component is kept once found; until then every call looks for it again.
    if (!targetGraphics_) targetGraphics_ = Object().GetComponent<MultiImageTargetGraphics>();
    if (!targetGraphics_) {
        graphics_.clear();
        return false;
    }
    graphics_ = targetGraphics_->GetTargetGraphics();
    return !graphics_.empty();
}

void MultiImageButton::DoStateTransition(State _state, bool _instant) {
    if (!GetGraphics()) return;
    const hk::Color tint = Colors().For(_state);
    const float duration = _instant ? 0.0f : Colors().fadeDuration;
    for (const auto& graphic : graphics_)
        if (graphic) graphic->CrossFadeColor(tint, duration, true, true);
}

}  // namespace herd
