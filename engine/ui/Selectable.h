// The part that buttons and sliders share: whether the player can use them, and showing their state
// (normal, highlighted under a hovering pointer, pressed, selected after a press, disabled) by
// cross-fading a target graphic to that state's colour from a colour set, over real time.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace hk {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;  // seconds of real time

        // The colour for a state, before the multiplier.
        Color For(State _state) const;
    };

    // The graphic tinted by the state colours; when none is set, the first graphic on the same object
    // is taken when the component is enabled.
    Ref<Graphic> targetGraphic;

    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& _colors);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool _interactable);
    State CurrentState() const;

    void OnPointerDown(const PointerEventData& _event) override;
    void OnPointerUp(const PointerEventData& _event) override;
    void OnPointerEnter(const PointerEventData& _event) override;
    void OnPointerExit(const PointerEventData& _event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows a state; the default cross-fades targetGraphic to the state's colour times the multiplier
    // (at once when instant). A control that shows its states otherwise overrides it.
    virtual void DoStateTransition(State _state, bool _instant);
    // Shows the current state when it differs from the one shown (always when instant).
    void ShowCurrentState(bool _instant);

private:
    friend class PointerRouter;
    void OnSelectionChanged() { ShowCurrentState(false); }

    ColorBlock colors_;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    std::optional<State> shownState_;
};

}  // namespace hk
