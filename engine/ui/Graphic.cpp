/*
 * Stores a fade as two colours, a start time and a duration, and computes the current colour
 * whenever it is asked for, so nothing has to run each frame.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace hk {

RectTransform* Graphic::OwnRect() const {
    // An empty reference is looked up again on each call, so a RectTransform added later is still
    // found.
    if (!rect_) rect_ = Object().GetComponent<RectTransform>();
    return rect_.Get();
}

bool Graphic::HitTest(Vec2 _screen) const {
    const RectTransform* rect = OwnRect();
    return rect && rect->ContainsScreenPoint(_screen);
}

double Graphic::Clock(bool _realTime) const {
    const Time& t = GetTime();
    return _realTime ? t.unscaledTime : t.time;
}

Color Graphic::FadeColor() const {
    if (fadeDuration_ <= 0.0f) return fadeTo_;
    const double t = (Clock(fadeRealTime_) - fadeStart_) / fadeDuration_;
    return Color::Lerp(fadeFrom_, fadeTo_, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

void Graphic::CrossFadeColor(Color _target, float _duration, bool _ignoreTimeScale, bool _useAlpha) {
    // Read before the fields are overwritten: a fade interrupted halfway from alpha 1 to 0
    // continues from 0.5 without a jump.
    const Color now = FadeColor();
    if (!_useAlpha) _target.a = now.a;
    fadeFrom_ = now;
    fadeTo_ = _target;
    fadeDuration_ = _duration > 0.0f ? _duration : 0.0f;
    fadeRealTime_ = _ignoreTimeScale;
    fadeStart_ = Clock(_ignoreTimeScale);
}

}  // namespace hk
