#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Units.h"
#include "engine/ui/Canvas.h"

namespace hk {

namespace {
Vec2 Mul(Vec2 _a, Vec2 _b) { return {_a.x * _b.x, _a.y * _b.y}; }

void LayoutTree(GameObject& _o) {
    if (auto* rect = _o.GetComponent<RectTransform>()) rect->Layout();
    for (auto& child : _o.Children())
        if (child->ActiveSelf()) LayoutTree(*child);
}
}  // namespace

RectTransform& RectTransform::On(GameObject& _object) {
    if (auto* rect = _object.GetComponent<RectTransform>()) return *rect;
    return _object.AddComponent<RectTransform>();
}

void RectTransform::LayoutScene(const std::vector<std::unique_ptr<GameObject>>& _roots) {
    for (auto& root : _roots)
        if (root->ActiveSelf()) LayoutTree(*root);
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

const Canvas* RectTransform::ScreenCanvas() const {
    const Canvas* canvas = Object().GetComponent<Canvas>();
    return canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpace ? canvas : nullptr;
}

Vec2 RectTransform::Size() const {
    if (const Canvas* canvas = ScreenCanvas()) return canvas->Size();
    const RectTransform* parent = ParentRect();
    if (!parent) return sizeDelta;
    return Mul(anchorMax - anchorMin, parent->Size()) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 p = ScreenCanvas() ? Vec2{0.5f, 0.5f} : pivot;
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect r = parent->LocalRect();
    const Vec2 a = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return {r.x + r.w * a.x, r.y + r.h * a.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!ParentRect()) return Object().LocalPosition();
    const bool placed = placedReference_ && placedParent_ == Object().Parent();
    return Object().LocalPosition() - (placed ? *placedReference_ : AnchorReference());
}

void RectTransform::SetAnchoredPosition(Vec2 _position) {
    const Vec2 reference = AnchorReference();
    Object().SetLocalPosition(reference + _position);
    if (ParentRect()) {
        placedReference_ = reference;
        placedParent_ = Object().Parent();
    }
}

void RectTransform::FillParent() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    sizeDelta = {};
    SetAnchoredPosition({});
}

void RectTransform::Layout() {
    GameObject& o = Object();
    if (ScreenCanvas()) {
        // A screen canvas covers the screen whatever its transform says.
        o.SetLocalRotation(0.0f);
        o.SetLocalScale({1.0f, 1.0f});
        o.SetWorldPosition({});
        placedReference_.reset();
        return;
    }
    if (!ParentRect()) {
        placedReference_.reset();
        return;
    }
    const Vec2 reference = AnchorReference();
    // A fresh object, or one that moved to another parent, keeps where it is; later layouts keep its
    // anchored position.
    if (placedReference_ && placedParent_ == o.Parent() && !(*placedReference_ == reference))
        o.SetLocalPosition(o.LocalPosition() + reference - *placedReference_);
    placedReference_ = reference;
    placedParent_ = o.Parent();
}

Affine RectTransform::ScreenMatrix() const { return ScreenFromScene() * Object().WorldMatrix(); }

Vec2 RectTransform::ScreenToLocal(Vec2 _screen) const { return ScreenMatrix().Inverse().Apply(_screen); }

bool RectTransform::ContainsScreenPoint(Vec2 _screen) const {
    const Affine m = ScreenMatrix();
    // A rectangle squashed flat (scale 0 in a pop-in animation) covers nothing.
    if (m.a * m.d - m.b * m.c == 0.0f) return false;
    return LocalRect().Contains(m.Inverse().Apply(_screen));
}

Vec2 RectTransform::WorldCenter() const { return Object().TransformPoint(LocalRect().Center()); }

RectTransform::Placement RectTransform::ScreenPlacement(Rect _local) const {
    const Affine m = ScreenMatrix();
    Placement p;
    p.scale = m.Scale();
    const Vec2 center = m.Apply(_local.Center());
    const float w = _local.w * p.scale.x, h = _local.h * p.scale.y;
    p.box = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    // The scene turns counter-clockwise with y up, which is against the screen's clockwise degrees.
    p.rotation = -Object().WorldRotation();
    return p;
}

}  // namespace hk
