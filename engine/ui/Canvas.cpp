/*
 * Fits the 1920x1080 reference to the screen and converts between draw-list points and device
 * pixels. The static functions hold the scale rule; the instance methods feed them the size that
 * was set or, failing that, the device's. A canvas is in the interface registry from Awake to
 * OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
// A screen that reports no size (a window being created, a bad driver) is taken as the reference.
Vec2 Usable(Vec2 _pixels) {
    // Negated comparisons catch NaN as well as zero and negatives, so the scale is never zero; one
    // bad side discards both.
    if (!(_pixels.x > 0.0f) || !(_pixels.y > 0.0f)) return {kReferenceWidth, kReferenceHeight};
    return _pixels;
}
const Vec2 kReferenceCenter{kReferenceWidth * 0.5f, kReferenceHeight * 0.5f};
}  // namespace

void Canvas::Awake() {
    RectTransform::On(Object()).canvas_ = this;
    GetRuntime().Ui().Add(*this);
}

void Canvas::OnDestroy() { GetRuntime().Ui().Remove(*this); }

void Canvas::SetSortOrder(int _order) {
    // An unchanged order keeps the draw order already worked out.
    if (_order == sortOrder_) return;
    sortOrder_ = _order;
    GetRuntime().Order().Changed();
}

// Asking uses up a change of mode or size, since both are stored here. The transform is not
// stored, so a tilted, scaled or shifted screen canvas reports true on each call until it is flat
// again.
bool Canvas::ScreenChanged() {
    const GameObject& o = Object();
    // A canvas that is not shown is laid out afresh when it comes up.
    if (!o.ActiveInHierarchy()) return false;
    const bool screen = renderMode == RenderMode::ScreenSpace;
    const Vec2 size = screen ? ScreenSize() : Vec2{};
    const bool moved = screen && (o.LocalRotation() != 0.0f || !(o.LocalScale() == Vec2{1.0f, 1.0f}) ||
                                  !(o.WorldPosition() == Vec2{}));
    const bool changed = moved || renderMode != laidOutMode_ || !(size == laidOutScreen_);
    laidOutMode_ = renderMode;
    laidOutScreen_ = size;
    return changed;
}

Vec2 Canvas::ScreenSize() const {
    if (screenSize_.x > 0.0f && screenSize_.y > 0.0f) return screenSize_;
    return Usable(Object().GetRuntime().Platform().Device().ScreenSize());
}

Vec2 Canvas::Size() const {
    if (renderMode == RenderMode::ScreenSpace) return SizeFor(ScreenSize());
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    return rect ? rect->Size() : Vec2{};
}

float Canvas::CanvasUnitsPerSceneUnit() const {
    if (renderMode == RenderMode::ScreenSpace) return kCanvasUnitsPerSceneUnit;
    const float scale = Object().WorldScale().y;
    // At scale 2 half as many units span the same distance; a zero or negative scale would break
    // the division and counts as 1.
    return scale > 0.0f ? kCanvasUnitsPerSceneUnit / scale : kCanvasUnitsPerSceneUnit;
}

float Canvas::ScaleFor(Vec2 _screenPixels) {
    const Vec2 s = Usable(_screenPixels);
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

Vec2 Canvas::SizeFor(Vec2 _screenPixels) { return Usable(_screenPixels) / ScaleFor(_screenPixels); }

// On a 2340x1080 screen the scale is 1, so (0, 0) lands on pixel (210, 0) and the strip left of it
// has negative x.
Vec2 Canvas::ScreenToPixels(Vec2 _screen, Vec2 _screenPixels) {
    return (_screen - kReferenceCenter) * ScaleFor(_screenPixels) + Usable(_screenPixels) * 0.5f;
}

Vec2 Canvas::PixelsToScreen(Vec2 _pixels, Vec2 _screenPixels) {
    return (_pixels - Usable(_screenPixels) * 0.5f) / ScaleFor(_screenPixels) + kReferenceCenter;
}

}  // namespace hk
