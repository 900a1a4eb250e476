/*
 * Turns a press or drag into a value and shows the value by moving anchors. UpdateDrag maps the
 * screen point to a fraction along the drag area, SetNormalizedValue maps that to the bounds, and
 * Set clamps, stores, redraws and reports it. UpdateVisuals goes the other way, from value to
 * fraction to the anchors of fill and handle, which the next layout applies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace hk {

void Slider::SetMinValue(float _min) {
    if (minValue_ == _min) return;
    minValue_ = _min;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float _max) {
    if (maxValue_ == _max) return;
    maxValue_ = _max;
    Set(value_, true);
    // Needed although Set updates the visuals too, as Set returns early when the value stays the
    // same. With value 0.5, raising the maximum from 1 to 2 keeps the value but moves the handle
    // from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool _whole) {
    if (wholeNumbers_ == _whole) return;
    wholeNumbers_ = _whole;
    Set(value_, true);
    UpdateVisuals();
}

// The bounds may be given in either order, and NaN becomes the lower one. With whole numbers,
// bounds 0.5 to 3.7 allow 1 to 3; 0.2 to 0.8 hold no whole number, so the plain clamp applies.
float Slider::Clamp(float _value) const {
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (std::isnan(_value)) _value = lo;
    if (wholeNumbers_) {
        // Whole steps stay inside the bounds, when there is a whole number between them.
        const float wlo = std::ceil(lo), whi = std::floor(hi);
        if (wlo <= whi) return std::clamp(std::round(_value), wlo, whi);
    }
    return std::clamp(_value, lo, hi);
}

void Slider::Set(float _value, bool _notify) {
    const float v = Clamp(_value);
    if (v == value_) return;
    value_ = v;
    // Before the event, so listeners find the anchors already matching the new value.
    UpdateVisuals();
    if (_notify) onValueChanged.Raise(v);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Swapped bounds work: from 10 to 0, the value 7 gives -3 /
    // -10 = 0.3.
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float _t) { SetValue(minValue_ + (maxValue_ - minValue_) * _t); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const float at = Reversed() ? 1.0f - n : n;
    // Changes only the axis the slider runs along. Right to left at 0.3, the fill spans 0.7 to 1
    // and the handle sits at 0.7, both over the full height.
    const auto along = [this](Vec2 _v, float _t) {
        (Horizontal() ? _v.x : _v.y) = _t;
        return _v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        if (Reversed())
            fill->SetAnchors(along({0.0f, 0.0f}, at), {1.0f, 1.0f});
        else
            fill->SetAnchors({0.0f, 0.0f}, along({1.0f, 1.0f}, at));
    }
    if (RectTransform* handle = handleRect.Get())
        handle->SetAnchors(along({0.0f, 0.0f}, at), along({1.0f, 1.0f}, at));
}

RectTransform* Slider::DragArea() const {
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->Object().Parent())
            if (auto* area = part->Object().Parent()->GetComponent<RectTransform>()) return area;
    return Object().GetComponent<RectTransform>();
}

void Slider::OnPointerDown(const PointerEventData& _event) {
    Selectable::OnPointerDown(_event);
    if (!Interactable()) return;
    grabOffset_ = {};
    RectTransform* handle = handleRect.Get();
    RectTransform* area = DragArea();
    if (handle && area && handle->ContainsScreenPoint(_event.position)) {
        // Handle centre and pointer are compared in the drag area's space, the one UpdateDrag
        // works in. With the centre at 40 and a press at 46 the offset is 6, so a drag to 56 puts
        // the handle at 50.
        const Vec2 center = area->Object().InverseTransformPoint(handle->WorldCenter());
        grabOffset_ = area->ScreenToLocal(_event.position) - center;
        return;
    }
    // A press beside the handle moves the value there at once, with no offset.
    UpdateDrag(_event.position);
}

void Slider::OnDrag(const PointerEventData& _event) {
    if (Interactable()) UpdateDrag(_event.position);
}

void Slider::UpdateDrag(Vec2 _screen) {
    RectTransform* area = DragArea();
    if (!area) return;
    const Rect r = area->LocalRect();
    const Vec2 p = area->ScreenToLocal(_screen) - grabOffset_;
    const float length = Horizontal() ? r.w : r.h;
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(length > 0.0f)) return;
    // Measured from the area's lower edge, which is negative for a centred pivot: with r.x -100
    // and length 200, p.x -50 gives 0.25, or 0.75 when reversed.
    float t = std::clamp((Horizontal() ? p.x - r.x : p.y - r.y) / length, 0.0f, 1.0f);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

}  // namespace hk
