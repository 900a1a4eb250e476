#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from the rectangle's centre at the given clockwise angle from straight up meets its edge.
Vec2 EdgePoint(Rect _r, float _degrees) {
    const float a = _degrees * kPi / 180.0f;
    const Vec2 dir{std::sin(a), std::cos(a)};
    const Vec2 half{_r.w * 0.5f, _r.h * 0.5f};
    float t = 1e30f;
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, half.x / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, half.y / std::fabs(dir.y));
    return _r.Center() + dir * t;
}
}  // namespace

void Image::Awake() { RectTransform::On(Object()); }

void Image::SetNativeSize() {
    const auto* found = Object().GetRuntime().Pictures().Find(picture);
    if (RectTransform* rect = OwnRect(); found && rect) rect->sizeDelta = found->size;
}

void Image::Draw(DrawList& _list) {
    const RectTransform* rect = OwnRect();
    const float fill = std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    if (!rect || fill <= 0.0f) return;
    if (picture.empty()) {
        DrawShape(_list, *rect, fill);
        return;
    }
    const auto place = rect->ScreenPlacement(rect->LaidOutRect());
    _list.AddPicture(place.box, picture, DrawColor(), place.rotation, fill, fillMethod);
}

void Image::DrawShape(DrawList& _list, const RectTransform& _rect, float _fill) const {
    const Color top = DrawColor();
    const Color bottom = bottomColor ? *bottomColor * FadeColor() : top;
    if (top.a <= 0.0f && bottom.a <= 0.0f) return;
    const Affine& toScreen = _rect.LaidOutScreenMatrix();
    Rect r = _rect.LaidOutRect();
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            r.w *= _fill;
            _list.AddRoundedRect(toScreen, r, cornerRadius, top, bottom);
            return;
        case FillMethod::Vertical:
            r.h *= _fill;
            _list.AddRoundedRect(toScreen, r, cornerRadius, Color::Lerp(bottom, top, _fill), bottom);
            return;
        case FillMethod::Radial: {
            // Triangles from the centre, cut at the corners so each one's outer side is straight; each
            // takes its share of the vertical shading by its own height.
            const Vec2 c = r.Center();
            const float corner = std::atan2(r.w, r.h) * 180.0f / kPi;
            const float cuts[] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner, 360.0f};
            const float end = 360.0f * _fill;
            const auto shade = [&](float _y) { return Color::Lerp(bottom, top, (_y - r.y) / r.h); };
            float from = 0.0f;
            for (float cut : cuts) {
                const float to = std::min(cut, end);
                if (to <= from) continue;
                const Vec2 a = EdgePoint(r, from), b = EdgePoint(r, to);
                const std::array<Vec2, 3> screen{toScreen.Apply(c), toScreen.Apply(a), toScreen.Apply(b)};
                _list.AddPolygon(screen, shade(std::max({c.y, a.y, b.y})), shade(std::min({c.y, a.y, b.y})));
                from = to;
            }
            return;
        }
    }
}

}  // namespace hk
