// A value between a minimum and a maximum that the player sets by pressing or dragging along the
// slider. The fill rectangle is stretched from the start to the value and the handle rectangle is
// anchored at the value; both are laid out in their parents' rectangles (the drag runs along the
// handle's parent, or the fill's parent when there is no handle, or the slider itself).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace hk {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Raised with the new value whenever the value changes, by the player or by code.
    Event<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    float Value() const { return value_; }
    // Changing a bound or whole numbers clamps the value again, and a value changed by that is reported.
    void SetMinValue(float _min);
    void SetMaxValue(float _max);
    void SetWholeNumbers(bool _whole);
    void SetValue(float _value) { Set(_value, true); }
    void SetValueWithoutNotify(float _value) { Set(_value, false); }
    // Where the value lies between the bounds, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float _t);

    void OnPointerDown(const PointerEventData& _event) override;
    void OnDrag(const PointerEventData& _event) override;

protected:
    void OnEnable() override;
    // Fill and handle are usually assigned after the slider is added.
    void Start() override { UpdateVisuals(); }

private:
    void Set(float _value, bool _notify);
    float Clamp(float _value) const;
    void UpdateVisuals();
    void UpdateDrag(Vec2 _screen);
    RectTransform* DragArea() const;
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where on the handle the pointer took hold, so pressing the handle does not make it jump.
    Vec2 grabOffset_;
};

}  // namespace hk
