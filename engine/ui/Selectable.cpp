/*
 * Reduces the pointer flags, interactable_ and the router's selection to one State and tints the
 * target graphic to match. Each change updates its flag first and then calls ShowCurrentState,
 * which starts a fade only when the state differs from shownState_. The selection itself is kept
 * by the PointerRouter, which calls back through OnSelectionChanged.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace hk {

Color Selectable::ColorBlock::For(State _state) const {
    switch (_state) {
        case State::Normal:
            return normalColor;
        case State::Highlighted:
            return highlightedColor;
        case State::Pressed:
            return pressedColor;
        case State::Selected:
            return selectedColor;
        case State::Disabled:
            return disabledColor;
    }
    return Color{};
}

void Selectable::SetColors(const ColorBlock& _colors) {
    colors_ = _colors;
    // The state may be the same while its colour is new, so forgetting it makes the next call show
    // it again.
    shownState_.reset();
    if (IsActiveAndEnabled()) ShowCurrentState(false);
}

void Selectable::SetInteractable(bool _interactable) {
    if (interactable_ == _interactable) return;
    interactable_ = _interactable;
    // interactable_ is already false here, so a state shown during this call is Disabled.
    if (!_interactable && GetRuntime().Pointer().Selected() == this) GetRuntime().Pointer().Select(nullptr);
    if (IsActiveAndEnabled()) ShowCurrentState(false);
}

// The order of the tests is the precedence: a selected control under the pointer shows Selected,
// not Highlighted, and a disabled one shows Disabled even while held down.
Selectable::State Selectable::CurrentState() const {
    if (!interactable_) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (GetRuntime().Pointer().Selected() == this) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& /*_event*/) {
    pointerDown_ = true;
    // pointerDown_ is set before this, so the callback from Select shows Pressed at once instead
    // of starting a fade to Selected.
    if (interactable_) GetRuntime().Pointer().Select(this);
    ShowCurrentState(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*_event*/) {
    pointerDown_ = false;
    ShowCurrentState(false);
}

void Selectable::OnPointerEnter(const PointerEventData& /*_event*/) {
    pointerInside_ = true;
    ShowCurrentState(false);
}

void Selectable::OnPointerExit(const PointerEventData& /*_event*/) {
    pointerInside_ = false;
    ShowCurrentState(false);
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    ShowCurrentState(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (GetRuntime().Pointer().Selected() == this) GetRuntime().Pointer().Select(nullptr);
    // A control switched off shows its graphic untinted, as if it were not a control at all.
    if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color{}, 0.0f, true, true);
    // The graphic no longer shows any state, so none may be remembered as shown.
    shownState_.reset();
}

void Selectable::ShowCurrentState(bool _instant) {
    const State state = CurrentState();
    if (!_instant && shownState_ == state) return;
    shownState_ = state;
    DoStateTransition(state, _instant);
}

void Selectable::DoStateTransition(State _state, bool _instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color tint = colors_.For(_state);
    const float m = colors_.colorMultiplier;
    // The multiplier scales alpha as well: the default disabled alpha of 0.5 becomes 1.0 at a
    // multiplier of 2.
    tint = {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    g->CrossFadeColor(tint, _instant ? 0.0f : colors_.fadeDuration, true, true);
}

}  // namespace hk
