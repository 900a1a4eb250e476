#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
constexpr float kPi = 3.14159265358979f;

// A rounded outline's radial fill follows it in this many slices a turn, so its curves stay round.
constexpr int kRoundSlices = 60;

// Where a ray from the rectangle's centre at the given clockwise angle from straight up meets its edge,
// its corners rounded by _radius as the shape draws them.
Vec2 EdgePoint(Rect _r, float _radius, float _degrees) {
    const float a = _degrees * kPi / 180.0f;
    const Vec2 dir{std::sin(a), std::cos(a)};
    const Vec2 half{_r.w * 0.5f, _r.h * 0.5f};
    float t = 1e30f;
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, half.x / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, half.y / std::fabs(dir.y));
    const float radius = std::clamp(_radius, 0.0f, std::min(half.x, half.y));
    const Vec2 inner{half.x - radius, half.y - radius};
    const Vec2 hit = dir * t;
    if (radius <= 0.0f || std::fabs(hit.x) <= inner.x || std::fabs(hit.y) <= inner.y)
        return _r.Center() + hit;
    // In a rounded corner: where the ray leaves the corner's circle, |dir t - k| = radius.
    const Vec2 k{std::copysign(inner.x, hit.x), std::copysign(inner.y, hit.y)};
    const float along = dir.x * k.x + dir.y * k.y;
    const float rest = k.x * k.x + k.y * k.y - radius * radius;
    return _r.Center() + dir * (along + std::sqrt(std::max(0.0f, along * along - rest)));
}
}  // namespace

void Image::Awake() { RectTransform::On(Object()); }

void Image::SetNativeSize() {
    const auto* found = Object().GetRuntime().Pictures().Find(picture);
    if (RectTransform* rect = OwnRect(); found && rect) rect->SetSizeDelta(found->size);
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
    const Affine toScreen = _rect.ScreenMatrix();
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
            if (_fill >= 1.0f) {
                _list.AddRoundedRect(toScreen, r, cornerRadius, top, bottom);
                return;
            }
            // Clockwise from the top in at most two convex pieces of half a turn, so no seam runs through
            // the part filled first: the centre, then the outline, cut at its corners so each side is
            // straight (or, for a rounded outline, in even slices round it). Each piece takes its share of
            // the vertical shading by its own height.
            const Vec2 c = r.Center();
            const float corner = std::atan2(r.w, r.h) * 180.0f / kPi;
            const std::array<float, 4> corners{corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
            const bool round = cornerRadius > 0.0f;
            const int cuts = round ? kRoundSlices : static_cast<int>(corners.size());
            const float end = 360.0f * _fill;
            const auto shade = [&](float _y) { return Color::Lerp(bottom, top, (_y - r.y) / r.h); };
            std::array<Vec2, kRoundSlices / 2 + 3> piece;
            for (const float from : {0.0f, 180.0f}) {
                const float to = std::min(from + 180.0f, end);
                if (to <= from) break;
                size_t n = 0;
                piece[n++] = c;
                piece[n++] = EdgePoint(r, cornerRadius, from);
                for (int i = 0; i < cuts; ++i) {
                    const float cut = round ? 360.0f * static_cast<float>(i) / kRoundSlices : corners[i];
                    if (cut > from && cut < to) piece[n++] = EdgePoint(r, cornerRadius, cut);
                }
                piece[n++] = EdgePoint(r, cornerRadius, to);
                float low = c.y, high = c.y;
                for (size_t i = 0; i < n; ++i) {
                    low = std::min(low, piece[i].y);
                    high = std::max(high, piece[i].y);
                    piece[i] = toScreen.Apply(piece[i]);
                }
                _list.AddPolygon(std::span<const Vec2>(piece.data(), n), shade(high), shade(low));
            }
            return;
        }
    }
}

}  // namespace hk
